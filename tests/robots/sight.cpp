/*
 * Tells what is visible and touchable from where the pictures lie and what a press at a point
 * would hit. The lookups filter the active objects by a Test, then by IsShown, which goes down the
 * children, or by IsTouchable, which asks Aim for a point. Bare goes the other way: it gathers the
 * opaque pictures as Covers and keeps the points that none of them hides. Nothing is cached
 * between calls, so an answer holds for the current frame.
 */
#include "tests/robots/sight.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/opacity.h"
#include "engine/ui/pressable.h"
#include "game/core/tutorial/finger.h"
#include "tools/headless/screen.h"

namespace Sight {
namespace {

constexpr float kFaintestAlpha = 0.05f;
// What lets this much of the background through still hides it.
constexpr float kOpaqueAlpha = 0.9f;
constexpr int kSamplesASide = 15;

Rect WholeScreen() { return {{0, 0}, Display::Size() - 1.f}; }

// A Sprite that shows a picture comes before an Image; one that shows none leaves the area to the
// Image.
std::optional<Rect> PictureArea(const Object& object) {
  if (const Handle<Sprite> sprite = object.Find<Sprite>(); sprite && sprite->Shown()) {
    return Interface::ToScreen(object) * sprite->LocalBounds();
  }
  if (object.Find<Image>()) return Interface::ToScreen(object) * Interface::AreaOf(object);
  return std::nullopt;
}

// Wherever it is.
std::optional<Rect> OwnPicture(const Object& object) {
  const Handle<Visual> shower = object.Find<Sprite>() ? Handle<Visual>(object.Find<Sprite>()) : object.Find<Image>();
  if (!shower || !shower->IsRunning() || shower->Alpha() < kFaintestAlpha) return std::nullopt;
  // Here the two alphas are compared one by one, while CoverOf multiplies them.
  if (const Handle<Opacity> group = object.FindAbove<Opacity>(); group && group->Alpha() < kFaintestAlpha) {
    return std::nullopt;
  }
  const std::optional<Rect> area = PictureArea(object);
  if (!area || area->Size().x < 1 || area->Size().y < 1) return std::nullopt;
  return area;
}

bool ShowsOwnPicture(const Object& object) {
  const std::optional<Rect> area = OwnPicture(object);
  return area && area->Overlaps(WholeScreen());
}

bool Reaches(Vec2 point, const Object& object) {
  // A control at the point settles the matter, so a collider beneath it is not reached.
  if (const Handle<Pressable> control = Interface::At(point)) return &control->Self() == &object;
  const Handle<Camera> camera = Camera::FindMain();
  const Handle<Collider> collider = camera ? Collider::At(camera->ToWorld(point)) : nullptr;
  return collider && &collider->Self() == &object;
}

std::vector<Handle<Object>> Select(const Test& test, bool (*holds)(Handle<Object>), std::size_t most) {
  std::vector<Handle<Object>> found;
  for (const Handle<Object>& object : World::Objects()) {
    // The cheap checks come before `holds`, which may probe many points; once `most` are found it
    // is not asked again.
    if (found.size() < most && object->IsActive() && test(*object) && holds(object)) found.push_back(object);
  }
  return found;
}

Handle<Object> First(const std::vector<Handle<Object>>& objects) { return objects.empty() ? nullptr : objects.front(); }

float GroupAlpha(const Object& object) {
  const Handle<Opacity> group = object.FindAbove<Opacity>();
  return group ? group->Alpha() : 1;
}

// A picture as it lies on the screen: from a screen point to a share of the picture, each from 0 to 1.
struct Cover {
  Matrix screenToShare;
  PictureRef picture;

  bool HidesAt(Vec2 point) const {
    const Vec2 share = screenToShare * point;
    // The upper end is excluded to keep the index inside: of 64 pixels, a share of 0.5 reads pixel
    // 32 and 0.999 reads pixel 63.
    if (glm::any(glm::lessThan(share, Vec2(0))) || glm::any(glm::greaterThanEqual(share, Vec2(1)))) return false;
    if (!picture) return true;
    const Bitmap& pixels = picture->ReadPixels();
    const glm::ivec2 at(share * Vec2(pixels.width, pixels.height));
    // The bound is 229.5, so an alpha of 230 hides and 229 does not.
    return pixels.At(at.x, at.y).a >= kOpaqueAlpha * 255;
  }
};

Matrix ShareOf(const Matrix& toScreen, const Rect& area) {
  // Takes share (0, 0) to the area's least corner and (1, 1) to its greatest; the inverse of the
  // chain leads from the screen back to shares.
  const Matrix toArea{{area.Size().x, 0}, {0, area.Size().y}, area.min};
  return (toScreen * toArea).Inverse();
}

std::optional<Cover> CoverOf(const Object& object) {
  if (!object.IsActive()) return std::nullopt;
  if (const Handle<Sprite> sprite = object.Find<Sprite>(); sprite && sprite->IsRunning() && sprite->Shown()) {
    // An alpha of 0.95 in a group of 0.9 gives 0.855, which lets too much through to hide
    // anything.
    if (sprite->Alpha() * GroupAlpha(object) < kOpaqueAlpha) return std::nullopt;
    // Without the mirroring, HidesAt would read a flipped sprite's pixels from the opposite side.
    const Matrix flip = Matrix::Of({}, 0, {sprite->IsFlippedX() ? -1 : 1, sprite->IsFlippedY() ? -1 : 1});
    return Cover{ShareOf(Interface::ToScreen(object) * flip, sprite->Shown()->Bounds()), sprite->Shown()};
  }
  if (const Handle<Image> image = object.Find<Image>(); image && image->IsRunning()) {
    if (image->Alpha() * GroupAlpha(object) < kOpaqueAlpha) return std::nullopt;
    return Cover{ShareOf(Interface::ToScreen(object), Interface::AreaOf(object)), image->Shown()};
  }
  return std::nullopt;
}

}  // namespace

Test Named(std::string_view part) {
  return [part = Text::Lower(part)](const Object& object) { return Text::Contains(Text::Lower(object.Name()), part); };
}

Test Showing(std::string_view picture) {
  // Copied, since the view may no longer be valid when the test runs.
  return [picture = std::string(picture)](const Object& object) { return PictureOf(object) == picture; };
}

std::string PictureOf(Handle<const Object> object) {
  if (!object) return "";
  PictureRef picture;
  if (const Handle<Image> image = object->Find<Image>()) picture = image->Shown();
  // Comes last, so a Sprite overrides an Image even when it shows no picture.
  if (const Handle<Sprite> sprite = object->Find<Sprite>()) picture = sprite->Shown();
  return picture ? picture->Name() : "";
}

bool IsShown(Handle<Object> object) {
  // An inactive object hides its children, while an active one without a picture is shown if a
  // child is.
  return object && object->IsActive() && (ShowsOwnPicture(*object) || std::ranges::any_of(object->Children(), IsShown));
}

std::optional<Vec2> Aim(Handle<Object> object) {
  const std::optional<Rect> whole = object ? Screen::TouchArea(*object) : std::nullopt;
  if (!whole || !whole->Overlaps(WholeScreen())) return std::nullopt;
  const Rect area{glm::max(whole->min, WholeScreen().min), glm::min(whole->max, WholeScreen().max)};
  if (Reaches(area.Center(), *object)) return area.Center();

  std::vector<Vec2> hits;
  Vec2 sum{};
  for (int i = 0; i < kSamplesASide * kSamplesASide; ++i) {
    // Centres of a 15 by 15 grid: sample 16 is column 1 of row 1, at 1.5/15, a tenth of the way
    // along both sides.
    const Vec2 point =
        area.min + area.Size() * (Vec2(i % kSamplesASide, i / kSamplesASide) + 0.5f) / Vec2(kSamplesASide);
    if (Reaches(point, *object)) sum += hits.emplace_back(point);
  }
  if (hits.empty()) return std::nullopt;
  const Vec2 middle = sum / static_cast<float>(hits.size());
  // The mean of the hits may itself be out of reach, so the hit nearest to it is taken: 10, 20 and
  // 90 average 40, which gives 20.
  return std::ranges::min(hits, {}, [&](Vec2 hit) { return glm::distance(hit, middle); });
}

std::vector<Handle<Object>> AllShown(const Test& test) { return Select(test, IsShown, SIZE_MAX); }

std::vector<Handle<Object>> AllTouchable(const Test& test) { return Select(test, IsTouchable, SIZE_MAX); }

Handle<Object> FirstShown(const Test& test) { return First(Select(test, IsShown, 1)); }

Handle<Object> FirstTouchable(const Test& test) { return First(Select(test, IsTouchable, 1)); }

std::optional<Vec2> HintFinger() {
  for (const Handle<Mirel_Tutorials::Finger>& finger : World::All<Mirel_Tutorials::Finger>()) {
    if (finger->IsRunning()) return finger->Self().Position();
  }
  return {};
}

Rect AreaOf(const Object& object) {
  if (const std::optional<Rect> area = PictureArea(object)) return *area;
  return Screen::TouchArea(object).value_or(Rect::Around(Screen::Of(object), {}));
}

std::optional<Rect> ShownArea(const Object& object, const Test& leftOut) {
  // `leftOut` may be empty, and calling an empty std::function would throw.
  if (!object.IsActive() || (leftOut && leftOut(object))) return std::nullopt;
  std::optional<Rect> whole = OwnPicture(object);
  for (const Handle<Object>& child : object.Children()) {
    const std::optional<Rect> part = ShownArea(*child, leftOut);
    if (!part) continue;
    // The first area found starts the union; starting from a zero Rect would stretch it to the
    // origin.
    whole = whole ? Rect{glm::min(whole->min, part->min), glm::max(whole->max, part->max)} : *part;
  }
  return whole;
}

std::vector<Vec2> Bare(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  Rect reach{points.front(), points.front()};
  for (const Vec2 point : points) reach = reach.Including(point);
  std::vector<Cover> covers;
  for (const Handle<Object>& object : World::Objects()) {
    const std::optional<Cover> cover = CoverOf(*object);
    // Maps the unit square back to the screen. Covers that miss the points' bounds are dropped
    // here, which saves testing them point by point.
    if (cover && (cover->screenToShare.Inverse() * Rect{{0, 0}, {1, 1}}).Overlaps(reach)) covers.push_back(*cover);
  }
  std::vector<Vec2> bare;
  for (const Vec2 point : points) {
    if (std::ranges::none_of(covers, [&](const Cover& cover) { return cover.HidesAt(point); })) bare.push_back(point);
  }
  return bare;
}

}  // namespace Sight
