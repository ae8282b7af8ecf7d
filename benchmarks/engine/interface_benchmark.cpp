#include <benchmark/benchmark.h>

#include "engine/input/display.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace gb {
namespace {

const TextStyle kLettering{.outline = 0.1f, .shadow = {0, -0.07f}};

/// The processor's share of drawing a shop: a list of cards, of which a screenful is seen.
void PaintCardList(benchmark::State& state) {
  World world;
  ui::Canvas& canvas = ui::AddCanvas(world.Root(), "canvas");
  ui::Sprite card(Texture::Make(Image(64, 64)));
  card.border = ui::Edges::All(24);
  auto& list = ui::AddScrollView(canvas, "list").Content().With<ui::Grid>(3, Vec2(24, 24));
  for (int i = 0; i < state.range(0); ++i) {
    ui::AddLabel(ui::AddImage(list, "card", card).Size(340, 440), "name", kLettering,
                 "Alarm clock");
  }
  list.FitHeight().Arrange();

  DrawList drawn;
  for (auto _ : state) {
    drawn.Reset(Display::Current().Size());
    canvas.Paint(canvas.GetCamera(), drawn);
  }
}
BENCHMARK(PaintCardList)->Arg(85)->Arg(1500)->Unit(benchmark::kMicrosecond);

/// What a counter costs in a frame in which its number changes.
void ShapeChangedAmount(benchmark::State& state) {
  World world;
  ui::Label& label = ui::AddLabel(world.Root(), "amount", kLettering).Size(300, 80);
  int amount = 0;
  for (auto _ : state) {
    label.SetText(std::to_string(++amount));
    benchmark::DoNotOptimize(label.Layout());
  }
}
BENCHMARK(ShapeChangedAmount)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb
