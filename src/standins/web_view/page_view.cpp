/*
 * Turns the HTML of a page into nodes of the engine's UI. `DrawPage` fills in the replacements,
 * parses the result and hands the body to a builder made for that one page. The builder walks the
 * tree: each child gets a box placed inside its parent's, then its background, its own content and
 * its children, while the ids of links are gathered on the way. An error thrown anywhere in the
 * walk ends it and comes back as the result, but a web picture that fails is only logged.
 */
#include "standins/web_view/page_view.h"

#include <algorithm>
#include <set>

#include "base/diagnostics.h"
#include "base/number.h"
#include "base/text.h"
#include "base/url.h"
#include "engine/render/downloaded_pictures.h"
#include "engine/video/video_player.h"
#include "platform/http/http_client.h"
#include "standins/views/look.h"
#include "standins/web_view/html.h"

namespace gb::standins {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr float kMaxLength = 400;

/// The number of a style such as "40%" or "56px".
std::optional<float> Length(const HtmlElement& element, std::string_view property) {
  const std::string value = element.Style(property);
  // Cuts the unit off: "40%" becomes "40" and "56px" becomes "56". A missing style or one without
  // a number gives no value, which leaves the choice of a default to the caller.
  const auto number = ParseNumber<float>(value.substr(0, value.find_first_of("%p")));
  // Numbers outside the range are pulled to its ends, so "900px" counts as 400.
  return number ? std::optional(std::clamp(*number, 0.0f, kMaxLength)) : std::nullopt;
}

float Fraction(const HtmlElement& element, std::string_view property, float fallback) {
  // Styles are in per cent but the fallback is a fraction, so it is scaled up before the common
  // division: "40%" gives 0.4, and a fallback of 0.5 goes through 50 and comes back as 0.5.
  return Length(element, property).value_or(fallback * 100) / 100;
}

std::vector<Color> Colors(const HtmlElement& element, std::string_view property) {
  const std::vector<std::string> pieces = Split(element.Style(property), '#');
  std::vector<Color> colors;
  // The first piece is what stands before the first "#", so it is passed over. In
  // "linear-gradient(#112233, #445566)" the pieces after it are cut at the comma and the bracket,
  // which leaves two colours.
  for (size_t i = 1; i < pieces.size(); ++i) {
    if (const auto color =
            Color::Parse('#' + pieces[i].substr(0, pieces[i].find_first_of(",) ")))) {
      colors.push_back(*color);
    }
  }
  return colors;
}

void DrawBackground(ui::Box& box, const HtmlElement& element) {
  const std::vector<Color> colors = Colors(element, "background");
  if (colors.empty()) {
    return;
  }
  const float radius = Length(element, "border-radius").value_or(0);
  ui::Image& fill = radius > 0 ? look::AddRounded(box, "background", kWhite, radius).Stretch()
                               : ui::AddFill(box, "background");
  // With a single colour, front and back are the same and the fill is flat.
  fill.Shaded(colors.front(), colors.back());
}

void DrawText(ui::Box& box, const HtmlElement& element) {
  const std::vector<Color> colors = Colors(element, "color");
  // Text that stands directly in a `div` or an `a` gets the heading's look too, as only `p` counts
  // as body text.
  const auto add = element.tag == "p" ? look::AddBody : look::AddHeading;
  add(box, "text", element.text, Length(element, "font-size").value_or(48),
      colors.empty() ? kWhite : colors.front())
      .Align(element.Style("text-align") == "left" ? TextAlign::Left : TextAlign::Center);
}

/// A page's own buttons would need its script, so ours stands for them.
bool IsDrawn(std::string_view tag) {
  // `head` and `title` matter for a page without a body, where the whole document is drawn.
  return tag != "head" && tag != "title" && tag != "button";
}

void ShowPicture(ui::Image& image, Image picture) {
  image.SetSprite(Texture::Make(std::move(picture)));
  image.Show();
}

// Serves one page: the hidden ids and the links found belong to a single `Build`.
class PageBuilder {
 public:
  PageBuilder(const platform::SdkValues& replacements, const PageCallbacks& callbacks)
      : callbacks_(callbacks) {
    for (const auto& [placeholder, value] : replacements) {
      // The same conversion as in `DrawPage`, so that a `src` filled by a replacement compares
      // equal to the value kept here.
      givenValues_.insert(platform::ToText(value));
    }
  }

  /// @throws std::runtime_error if a local picture or video cannot be shown.
  std::vector<std::string> Build(ui::Box& box, const HtmlElement& body) {
    for (const std::string& id : Split(body.Attribute("data-hide"), ',')) {
      hiddenLinks_.emplace(Trim(id));
    }
    // An element without a `data-id` answers with an empty one, so an empty entry would hide all
    // of those.
    hiddenLinks_.erase("");
    if (Colors(body, "background").empty()) {
      ui::AddFill(box, "backdrop", look::kNight);
    }
    Draw(box, body);
    // Last, so that nothing on the page can cover the way out.
    DrawCloseButton(box);
    return links_;
  }

 private:
  void Draw(ui::Box& box, const HtmlElement& element) {
    // Before the content, so that it lies behind it.
    DrawBackground(box, element);
    if (element.tag == "img") {
      DrawPicture(box, element.Attribute("src"));
    } else if (element.tag == "video") {
      const HtmlElement* source = element.Find("source");
      DrawVideo(box, (source ? *source : element).Attribute("src"));
      // The children of a video name its sources and are not drawn.
      return;
    } else if (element.tag == "a") {
      MakeLink(box, element.Attribute("data-id"));
    }
    if (!element.text.empty()) {
      DrawText(box, element);
    }
    DrawChildren(box, element);
  }

  void DrawChildren(ui::Box& parent, const HtmlElement& element) {
    // Where the last drawn sibling ended, as a fraction of the parent's height from the top.
    // Skipped children do not move it. After a child with top 10% and height 30% it is 0.4, so a
    // next one with a `margin-top` of 5% starts at 0.45.
    float bottom = 0;
    for (const HtmlElement& child : element.children) {
      if (!IsDrawn(child.tag) || hiddenLinks_.contains(child.Attribute("data-id"))) {
        continue;
      }
      const bool follows = !child.Style("margin-top").empty();
      const float left = Fraction(child, "left", 0);
      const float top =
          follows ? bottom + Fraction(child, "margin-top", 0) : Fraction(child, "top", 0);
      // Without a height, the child reaches down to the parent's lower edge.
      bottom = top + Fraction(child, "height", 1 - top);

      const std::string id = child.Attribute("id");
      ui::Box& box = ui::AddBox(parent, id.empty() ? child.tag : id);
      // Styles count from the top and anchors from the bottom, so the two are flipped: a child
      // from 0.1 to 0.4 gets anchors from 0.6 to 0.9.
      box.SetAnchors({left, 1 - bottom}, {left + Fraction(child, "width", 1 - left), 1 - top});
      Draw(box, child);
    }
  }

  void MakeLink(ui::Box& box, const std::string& id) {
    links_.push_back(id);
    // `std::bind` keeps copies of the callback and the id, so a later tap needs neither this
    // builder nor the caller's callbacks.
    box.With<ui::Button>().Clicked.Subscribe(box, std::bind(callbacks_.linkClicked, id));
  }

  void DrawCloseButton(ui::Box& box) const {
    if (!callbacks_.closeClicked) {
      return;
    }
    ui::Image& close = look::AddBadge(box, look::Symbol::Cross, look::kNight.WithAlpha(0.55f), 120)
                           .Dock(ui::kTopRight, -48, -48);
    close.GetNode().SetName("adClose");
    close.With<ui::Button>().Clicked.Subscribe(close, callbacks_.closeClicked);
  }

  void DrawPicture(ui::Box& box, const std::string& source) const {
    // Hidden until its picture is ready. If that fails, it stays hidden.
    ui::Image& image = ui::AddFill(box, "picture").KeepAspect().Hide();
    const auto show = [&image](Result<Image> picture) {
      if (picture) {
        ShowPicture(image, *std::move(picture));
      } else {
        WriteLog(LogLevel::Warning,
                 "The test web view cannot show a picture. " + picture.GetError().message);
      }
    };
    if (!IsWebUrl(source)) {
      // A path that is refused throws here and fails the whole page, unlike a failed fetch, which
      // only reaches `show`.
      DownloadedPictures::Current().Decode(LocalPath(source), image, show);
      return;
    }
    // As large as any other downloaded picture may be.
    const platform::HttpRequest request{.url = source, .maxBodyBytes = platform::BodyLimit::kFile};
    platform::HttpClient::Current().Send(image, request, [&image, show](auto response) {
      if (!response.IsSuccess()) {
        show(Error{"It cannot be fetched: " + response.error});
        return;
      }
      DownloadedPictures::Current().DecodeBytes(std::move(response.body), image, show);
    });
  }

  void DrawVideo(ui::Box& box, const std::string& source) const {
    auto& player = box.With<VideoPlayer>();
    player.SetLooping(true);
    // A video that cannot play fails the whole page, through the `catch` in `DrawPage`.
    player.Play(LocalPath(source)).OrThrow();
    ui::AddImage(box, "picture", player.Target()).Stretch().KeepAspect();
  }

  std::string LocalPath(const std::string& source) const {
    if (!source.starts_with(kFileScheme) || !givenValues_.contains(source)) {
      throw std::runtime_error("The page may not show '" + source + "'.");
    }
    return source.substr(kFileScheme.size());
  }

  // Only a reference, so the builder must not outlive the call that made it.
  const PageCallbacks& callbacks_;
  std::set<std::string> givenValues_;
  std::set<std::string> hiddenLinks_;
  std::vector<std::string> links_;
};

}  // namespace

Result<std::vector<std::string>> DrawPage(ui::Box& box, std::string html,
                                          const platform::SdkValues& replacements,
                                          const PageCallbacks& callbacks) {
  // Before parsing, so that placeholders may stand inside attributes such as `src`.
  for (const auto& [placeholder, value] : replacements) {
    html = ReplaceAll(html, placeholder, platform::ToText(value));
  }
  const HtmlElement document = ParseHtml(html);
  const HtmlElement* body = document.Find("body");
  // A fragment without a body is accepted if it holds a picture or a video.
  if (!body && !document.Find("img") && !document.Find("video")) {
    return Error{"The page has nothing to show."};
  }
  try {
    return PageBuilder(replacements, callbacks).Build(box, body ? *body : document);
  } catch (const std::runtime_error& error) {
    // What was drawn before the error stays in the box, so the caller has to remove it.
    return Error{error.what()};
  }
}

}  // namespace gb::standins
