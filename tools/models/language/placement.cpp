/*
 * Turns a statement's options into matrices: one per copy, one to place a shape or group, and one
 * for the canvas of paint. In the products the rightmost factor acts on a point first, so the
 * order of the factors decides what turns about what. An absent option contributes the identity
 * and drops out.
 */
#include "models/language/placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include <utility>

namespace gb::baker {
namespace {

const Matrix kIdentity(1);

/// Per facing, the Euler angles that turn a figure drawn for the front to face that way.
const std::map<std::string, Point> kFacings = {
    {"front", {0, 0, 0}},    {"back", {0, 180, 0}}, {"top", {90, 0, 0}},
    {"bottom", {-90, 0, 0}}, {"left", {0, 90, 0}},  {"right", {0, -90, 0}},
};

// Undoes the direction the figure was drawn for, then applies the one asked for; a rotation's
// transpose is its inverse. A shape drawn for `top` and told `top` therefore stays as it is.
Matrix ReadFacing(const Call& call, const std::string& unturned) {
  for (const auto& [name, angles] : kFacings) {
    if (call.Has(name)) {
      return Rotation(angles) * glm::transpose(Rotation(kFacings.at(unturned)));
    }
  }
  return kIdentity;
}

int AxisOf(char letter, const Call& call) {
  if (letter < 'x' || letter > 'z') {
    call.Fail("an axis is x, y or z");
  }
  return letter - 'x';
}

Matrix ReadRotation(const Call& call, const std::string& option) {
  if (!call.Has(option)) {
    return kIdentity;
  }
  const Tuple angles = call.Numbers(option, 3, 3);
  return Rotation({angles[0], angles[1], angles[2]});
}

Matrix ReadScale(const Call& call) {
  const Point factors = call.Has("scale") ? call.Vector("scale") : Point(1);
  if (factors.x * factors.y * factors.z == 0) {
    call.Fail("'scale' must not be zero");
  }
  return glm::scale(kIdentity, factors);
}

std::vector<Copy> ReadRepeats(const Call& call) {
  Tuple counts = call.Numbers("repeat", 1, 3);
  int total = 1;
  for (const double count : counts) {
    total = call.Count(total * call.Count(count));
  }
  std::vector<Copy> copies(total);
  // The first counter runs fastest: with `repeat 3 2`, number 4 gives i = 4 % 3 = 1 and j = (4 /
  // 3) % 2 = 1.
  for (int number = 0; number < total; ++number) {
    copies[number].number = number;
    int rest = number;
    for (const double count : counts) {
      copies[number].counters.push_back(rest % call.Count(count));
      rest /= call.Count(count);
    }
  }
  return copies;
}

std::vector<Copy> ReadCircle(const Call& call) {
  const Tuple around = call.Numbers("around", 1, 2);
  const int count = call.Count(around[0]);
  const int axis = call.Has("about") ? AxisOf(call.Word("about")[0], call) : 1;
  std::vector<Copy> copies;
  // A second number is the step of a fan centred on zero: `around 3 30` gives -30, 0 and 30
  // degrees. Without it the copies share a full turn.
  for (int number = 0; number < count; ++number) {
    Point angles{};
    angles[axis] =
        around.size() == 2 ? around[1] * (number - (count - 1) / 2.0) : 360.0 * number / count;
    copies.push_back({{number}, number, Rotation(angles)});
  }
  return copies;
}

}  // namespace

Matrix Rotation(const Point& degrees) {
  Matrix matrix = glm::rotate(kIdentity, glm::radians(degrees.y), {0, 1, 0});
  matrix = glm::rotate(matrix, glm::radians(degrees.x), {1, 0, 0});
  return glm::rotate(matrix, glm::radians(degrees.z), {0, 0, 1});
}

std::vector<Copy> ReadCopies(const Call& call) {
  std::vector<Copy> copies(1);
  if (call.Has("repeat")) {
    copies = ReadRepeats(call);
  } else if (call.Has("around")) {
    copies = ReadCircle(call);
  }
  for (const char letter : call.Has("mirror") ? call.Word("mirror") : "") {
    Point flip(1);
    flip[AxisOf(letter, call)] = -1;
    // Loops over a snapshot, since push_back may move the list being read. Each letter doubles the
    // list, so `xz` makes four copies of one.
    for (Copy copy : std::vector(copies)) {
      copy.matrix = glm::scale(kIdentity, flip) * copy.matrix;
      copies.push_back(std::move(copy));
    }
  }
  return copies;
}

Matrix ReadPlacement(const Call& call) {
  const Tuple at = call.Has("at") ? call.Numbers("at", 3, 3) : Tuple(3);
  // `swing` acts after `at` and carries the shape around the origin, while `turn` spins it in
  // place: `at 5 0 0` with `swing 0 90 0` ends at (0, 0, -5).
  return ReadRotation(call, "swing") * glm::translate(kIdentity, {at[0], at[1], at[2]}) *
         ReadRotation(call, "turn") * ReadFacing(call, call.Verb() == "slab" ? "front" : "top") *
         ReadScale(call);
}

Matrix ReadCanvas(const Call& call) {
  const Tuple at = call.Has("at") ? call.Numbers("at", 2, 2) : Tuple(2);
  // Moving and turning act before the facing here, so `at 2 3` on `top` lands at (2, 0, 3).
  return ReadRotation(call, "swing") * ReadFacing(call, "front") *
         glm::translate(kIdentity, {at[0], at[1], 0}) * Rotation({0, 0, call.NumberOr("turn", 0)}) *
         ReadScale(call);
}

}  // namespace gb::baker
