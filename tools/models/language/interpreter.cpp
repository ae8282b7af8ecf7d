/*
 * Runs a parsed source and turns its statements into coloured solids. RunBlock offers a statement
 * to Declare, which changes the block's scope, and passes the rest to RunCopies, which prepares
 * one scope per copy for RunCopy. Scopes are handed down by value, so names, matrices and looks
 * set in a block end with it, while the header and the list of solids are shared by the whole run.
 * Solids are appended in statement order and a scope remembers where its own begin, so an edit
 * reaches what its block has made so far, and a melt what its own block made.
 */
#include "models/language/interpreter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "models/geometry/clip.h"
#include "models/geometry/melt.h"
#include "models/geometry/paint.h"
#include "models/language/figures.h"
#include "models/language/placement.h"

namespace gb::baker {
namespace {

constexpr int kDeepestUse = 32;
constexpr int kObjectBudget = 3000;
constexpr double kEndless = 1e4;

struct Finish {
  const char* name;
  std::uint8_t gloss;
  std::uint8_t metal;
  std::uint8_t glow;
};

constexpr Finish kFinishes[] = {{"matte", 25, 0, 0},
                                {"satin", 110, 0, 0},
                                {"gloss", 220, 0, 0},
                                {"metal", 190, 255, 0},
                                {"glow", 110, 0, 220}};

/// What a block inherits from the statements around it.
struct Scope {
  Names names;
  Matrix matrix{1};
  Surface surface;
  std::optional<Rgb> inside;
  std::string part = "whole";
  std::string stage;
  /// The first solid of the block: paint, cuts and carving reach from there to the last one.
  std::size_t firstSolid = 0;
  // Picks from colour lists. A statement without `repeat` or `around` keeps the number of the one
  // around it.
  int copyNumber = 0;
  int depth = 0;
};

// Moves each channel a fifth of the way to white, so 100 becomes 100 + 155 / 5 = 131. It colours a
// solid's inside when no `inside` was given.
Rgb Paler(Rgb color) {
  for (std::uint8_t& channel : color) {
    channel = static_cast<std::uint8_t>(channel + (255 - channel) / 5);
  }
  return color;
}

void ReadLook(const Call& call, Scope& scope) {
  if (call.Has(Call::kColor)) {
    scope.surface.color = call.Color(Call::kColor, scope.copyNumber);
  }
  if (call.Has("inside")) {
    scope.inside = call.Color("inside", scope.copyNumber);
  }
  // A finish replaces gloss, metal and glow together but keeps the colour. If several are named,
  // the last one in the table wins, whatever their order in the statement.
  for (const Finish& finish : kFinishes) {
    if (call.Has(finish.name)) {
      scope.surface = {scope.surface.color, finish.gloss, finish.metal, finish.glow};
    }
  }
}

class Interpreter {
 public:
  explicit Interpreter(const Detail& detail) : detail_(detail) {}

  Design Run(const Source& source) {
    RunBlock(source.statements, {});
    if (!header_ || solids_.empty()) {
      throw SourceError({source.file}, "the file makes no object or scenery");
    }
    return {*header_, std::move(solids_)};
  }

 private:
  void RunBlock(const std::vector<Statement>& block, Scope scope) {
    for (const Statement& statement : block) {
      if (!Declare(statement, scope)) {
        RunCopies(statement, scope);
      }
    }
  }

  /// Handles the statements that change the scope for those after them.
  bool Declare(const Statement& statement, Scope& scope) {
    const Call call(statement, scope.names);
    if (statement.verb == "let") {
      scope.names.numbers[call.Word(Call::kArguments)] = call.Number(Call::kArguments, 1);
    } else if (statement.verb == "color") {
      scope.names.colors[call.Word(Call::kArguments)] = call.Color(Call::kColor, scope.copyNumber);
    } else if (statement.verb == "define") {
      // Keeps a pointer into the source, so the source's statements must stay in place until the
      // run ends.
      scope.names.definitions[call.Word(Call::kArguments)] = &statement;
    } else if (statement.verb == "object" || statement.verb == "scenery") {
      ReadHeader(call, statement.line);
      ReadLook(call, scope);
      scope.matrix = ReadPlacement(call);
    } else {
      return false;
    }
    call.ExpectAllUsed();
    return true;
  }

  void ReadHeader(const Call& call, const SourceLine& line) {
    if (header_) {
      call.Fail("a file makes only one model");
    }
    Header& header = header_.emplace(Header{.line = line, .isObject = call.Verb() == "object"});
    if (header.isObject) {
      header.size = call.Length("size");
      header.sound = call.Word("sound");
      header.groups = call.Has("groups") ? call.Count(call.Number("groups")) : 0;
    }
    header.budget = header.isObject ? kObjectBudget : static_cast<int>(call.Length("budget"));
    if (call.Has("view")) {
      const Tuple view = call.Numbers("view", 2, 2);
      header.view = {view[0], view[1]};
    }
  }

  void RunCopies(const Statement& statement, const Scope& outer) {
    Scope scope = outer;
    const Call call(statement, scope.names);
    bool ran = false;
    bool touched = false;
    for (const Copy& copy : ReadCopies(call)) {
      // Starts afresh from the outer scope, or the matrix and look of one copy would pile up on
      // the next.
      scope = outer;
      // The copy's matrix comes before the statement's own placement, so copies turn and mirror
      // about the outer origin: `around 4` with `at 5 0 0` gives four shapes on a circle of radius
      // 5.
      scope.matrix *= copy.matrix;
      for (std::size_t axis = 0; axis < copy.counters.size(); ++axis) {
        scope.names.numbers[std::string(1, "ijk"[axis])] = copy.counters[axis];
        scope.copyNumber = copy.number;
      }
      if (call.NumberOr("if", 1) > 0) {
        ReadLook(call, scope);
        // `|=` runs the copy even when an earlier one has touched something; `||` would skip it.
        touched |= RunCopy(statement, call, scope);
        ran = true;
      }
    }
    // A copy skipped by `if` leaves its other options unread, so the check needs at least one copy
    // to have run.
    if (ran) {
      call.ExpectAllUsed();
    }
    // The rough pass that only measures the model may miss what the real ones hit.
    if (ran && !touched && std::isfinite(detail_.tolerance)) {
      call.Fail("this " + statement.verb + " touches nothing");
    }
  }

  /// False if the statement had no effect.
  bool RunCopy(const Statement& statement, const Call& call, Scope& scope) {
    const std::string& verb = statement.verb;
    const bool isEdit = verb == "paint" || verb == "band" || verb == "cut" || call.Has("carve");
    if (isEdit && !statement.block.empty()) {
      call.Fail("this " + verb + " takes no block");
    }
    if (verb == "paint") {
      return RunPaint(call, scope);
    }
    scope.matrix *= ReadPlacement(call);
    if (verb == "band") {
      return RunBand(call, scope);
    }
    if (verb == "cut") {
      return RunCut(call, scope);
    }
    if (isEdit) {
      return RunCarve(call, scope);
    }
    // Set before the shape is added, so that edits in its block reach the shape itself. Edits have
    // returned above with the outer value, and so reach the solids of the block they stand in.
    scope.firstSolid = solids_.size();
    if (IsShape(verb)) {
      AddSolid(PlacedShape(call, scope), scope);
    } else if (verb == "use") {
      RunDefinition(call, scope);
    } else if (verb == "part") {
      scope.part = call.Word(Call::kArguments);
      scope.stage = call.Has("alone") ? scope.part : "";
    } else if (verb != "group" && verb != "melt") {
      call.Fail("unknown statement '" + verb + "'");
    }
    RunBlock(statement.block, scope);
    return verb != "melt" || RunMelt(call, scope);
  }

  // Runs the stored block under the names known at the place of use, so a `let` before `use` works
  // like an argument. Depth grows with nested uses, not with repeated ones; the 33rd level fails,
  // which stops a definition that uses itself.
  void RunDefinition(const Call& call, Scope scope) {
    const std::string& name = call.Word(Call::kArguments);
    if (!scope.names.definitions.contains(name)) {
      call.Fail("'" + name + "' is not defined");
    }
    if (++scope.depth > kDeepestUse) {
      call.Fail("'" + name + "' uses itself");
    }
    RunBlock(scope.names.definitions.at(name)->block, scope);
  }

  bool RunPaint(const Call& call, const Scope& scope) {
    Stencil stencil{.frame = scope.matrix * ReadCanvas(call), .through = call.Has("through")};
    stencil.pieces = ReadPieces(call, DetailAt(stencil.frame).tolerance);
    if (call.Has("reach")) {
      stencil.reach = call.Number("reach");
    }
    return Paint(Targets(scope), stencil, scope.surface);
  }

  bool RunBand(const Call& call, const Scope& scope) {
    const Tuple heights = call.Numbers(Call::kArguments, 2, 2);
    const Contour strip{{-kEndless, heights[0]},
                        {kEndless, heights[0]},
                        {kEndless, heights[1]},
                        {-kEndless, heights[1]}};
    return Paint(Targets(scope), {{strip}, scope.matrix, true}, scope.surface);
  }

  bool RunCut(const Call& call, const Scope& scope) {
    // The plane holds the points where y minus the height is zero: `cut 3` gives (0, 1, 0, -3),
    // which then moves with the scope.
    const Plane plane = Transformed({0, 1, 0, -call.Number(Call::kArguments)}, scope.matrix);
    bool touched = false;
    for (Solid& solid : Targets(scope)) {
      ClippedSolid clipped = ClipSolid(solid.faces, {&plane, 1});
      touched |= !clipped.caps.empty();
      for (Face& cap : clipped.caps) {
        cap.surface = scope.surface;
        clipped.kept.push_back(std::move(cap));
      }
      solid.faces = std::move(clipped.kept);
    }
    return touched;
  }

  bool RunCarve(const Call& call, const Scope& scope) {
    const std::vector<Face> tool =
        IsShape(call.Verb()) ? PlacedShape(call, scope) : std::vector<Face>();
    const std::vector<Plane> volume = PlanesOfConvex(tool);
    if (volume.empty()) {
      call.Fail("only a convex shape can carve");
    }
    bool touched = false;
    for (Solid& solid : Targets(scope)) {
      if (BoundsOf(solid.faces).Overlaps(BoundsOf(tool))) {
        Carve(solid.faces, volume, scope.surface);
        touched = true;
      }
    }
    return touched;
  }

  bool RunMelt(const Call& call, const Scope& scope) {
    // Read before the early return, so that the rough pass uses up the argument too.
    const double radius = call.Length(Call::kArguments) * ScaleOf(scope.matrix);
    if (Targets(scope).empty() || !std::isfinite(detail_.tolerance)) {
      return false;
    }
    // The skin has to be built before the resize drops the solids it is made from. With five
    // solids and firstSolid at 3, two are melted, three stay and the skin becomes the fourth.
    std::vector<Face> skin = Melt(Targets(scope), radius, detail_.tolerance);
    solids_.resize(scope.firstSolid);
    AddSolid(std::move(skin), scope);
    return !solids_.back().faces.empty();
  }

  std::vector<Face> PlacedShape(const Call& call, const Scope& scope) const {
    std::vector<Face> faces = BuildShape(call, DetailAt(scope.matrix));
    Transform(faces, scope.matrix);
    return faces;
  }

  void AddSolid(std::vector<Face> faces, const Scope& scope) {
    for (Face& face : faces) {
      face.surface = scope.surface;
    }
    solids_.push_back({std::move(faces), scope.inside.value_or(Paler(scope.surface.color)),
                       scope.part, scope.stage});
  }

  // The span points into solids_, so it must not be kept across a push_back or resize. firstSolid
  // stays within the list, because a nested melt shrinks it no further than its own, later start.
  std::span<Solid> Targets(const Scope& scope) {
    return std::span(solids_).subspan(scope.firstSolid);
  }

  static double ScaleOf(const Matrix& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
  }

  // Converts the model's detail to local units. With axes stretched by 2, 1 and 4 the scale is 4,
  // and a tolerance of 0.2 becomes 0.05, fine enough for the most stretched axis. Endless detail
  // stays endless.
  Detail DetailAt(const Matrix& matrix) const {
    return {detail_.tolerance / ScaleOf(matrix), detail_.longestEdge / ScaleOf(matrix)};
  }

  Detail detail_;
  std::optional<Header> header_;
  std::vector<Solid> solids_;
};

}  // namespace

Design Interpret(const Source& source, const Detail& detail) {
  return Interpreter(detail).Run(source);
}

}  // namespace gb::baker
