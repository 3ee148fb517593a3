// Every game, at the shapes of screen that we support, played whole by the robot at both ages. Once a second the
// screen is looked over: what the child must touch or see is neither under the wallet, the back button, the watch or
// a recipe card, nor cut by the edge of the screen, and what is touched is large enough and apart. No edge shows the
// camera's bare background, the pop-up's included. Every frame, nothing that a press could reach, on its way or at
// rest, lies under the wallet, the watch, the back button or the banner.

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/ui/pressable.h"
#include "game/core/finding/panel_finder_controller.h"
#include "game/core/hud/coin.h"
#include "tests/app/whole_game.h"
#include "tests/support/mini_game_test.h"

namespace {

using Parts = std::vector<std::string>;

// Each part, in lower case, is matched against the lower-case path of an object: a part with a capital matches nothing.
struct Stand {
  std::string scene;
  // What the child touches.
  Parts targets;
  // Where the child brings things, and who waits for them.
  Parts drops;
  Parts wishes;
  Parts cards;
  // What the child must see whole while it is there.
  Parts sights;
  // Targets that wait for their turn beside those of the moment: while on the screen, they are seen whole and clear of
  // the wallet and the rest.
  Parts waiting;
};

// A customer's wish is in a cloud over him, and a finder shows what it wants at the top.
const Parts kWishes{"helper_cloud",          "/order/cloud",           "cloud/cloud_base",
                    "customers/bear/order",  "customers/cat/order",    "customers/dog/order",
                    "customers/panda/order", "customers/rabbit/order", "customers/raccoon/order",
                    "logos/top/panel/",      "canvas/allfoodtofind/",  "canvas/objectstofind/"};

const std::vector<Stand> kStands{
    {"CafeFeeding", {"menu_list/"}, {"client_holder/char_"}, kWishes, {}, {}},
    {"CafeFind", {"available_things/"}, {"clients_pool/char_"}, kWishes, {}, {}},
    {"CafeSorter", {"pissa_pack"}, {"clients_pool/char_"}, kWishes, {}, {}},
    {"CafeCooking", {"containers/", "roll_dough", "сooking_pizza/sauce"}, {}, {}, {"menu_list/pizza_"}, {}},
    {"ForestFeeding", {"_thermos", "_basket/", "tray_pool/tray"}, {"customers/"}, kWishes, {}, {}},
    {"ForestFind", {"/spot_", "/bush_", "forest_blackberry"}, {}, kWishes, {}, {"/fox"}},
    {"ForestSorter",
     {"ingredients/", "skewer", "grillcap", "sauces/"},
     {"customers/"},
     kWishes,
     {"canvas/sticker"},
     {},
     {"sauces/", "skewer/mug"}},
    {"FairFeeding", {"button_lollipop_", "_machine/candies", "tray_prefab"}, {"clients_pool/client_"}, kWishes, {}, {}},
    {"FairFind", {"treats/"}, {}, kWishes, {}, {}},
    {"FairSorter", {"plate/cake"}, {"customers/char_"}, kWishes, {}, {}},
    {"FairCooking", {"pantry/"}, {}, {}, {"recipe"}, {}},
    {"BeachFeeding", {"fruitstand/", "icebox/food_", "icebox/door_", "trays/tray"}, {"customers/"}, kWishes, {}, {}},
    {"BeachFind", {"things/"}, {}, kWishes, {}, {}},
    {"BeachSorter", {"bar/"}, {}, kWishes, {}, {}},
    {"CircusFeeding", {"sugar_", "cottoncandymaker", "shelf/package_", "trays/tray"}, {"characters/"}, kWishes, {}, {}},
    {"CircusFind", {"packages/"}, {}, kWishes, {}, {}},
    {"CircusSorter", {"food"}, {"character_"}, kWishes, {}, {}},
    {"CircusCooking", {"larder/", "sauces/"}, {}, {}, {"orderlist/notes"}, {}},
    {"MainMenu", {"ages/", "jukeboxbutton", "settingsbutton", "stand/tab"}, {}, {}, {}, {"guests/", "stand/chef"}},
    {"LevelSelection", {"/stars/", "jukebox"}, {}, {}, {}, {}},
    {"Jukebox", {"/song_"}, {}, {}, {}, {}},
    {"RateMeScene", {"ratedialog/close"}, {}, {}, {}, {"ratedialog/"}},
};

// Placements that the game's own rules fix, whatever this test says. A check is "under", "touch", "edge", "covers",
// "hud", "size", "overlap" or "bare", and none means every check; no shapes means every shape, and no age both. Where a
// check concerns two things, the path may be either's.
struct Exception {
  std::string scene;
  std::string path;
  std::string check;
  std::vector<std::string> shapes;
  std::string reason;
  std::string age;
};

const std::vector<Exception> kExceptions{
    {"BeachSorter",
     "bar/",
     "edge",
     {},
     "The bar is longer than the screen is wide. The camera stands at x -4 and x 0, at size 6, while the child takes "
     "the wafer and receives the ice cream, and follows the cart at size 5 to each machine in turn, which is then "
     "whole; the machines cut at the edge are not yet, or no longer, the ones to touch."},
    {"ForestSorter",
     "customers/",
     "edge",
     {},
     "The close-up of the table, where the camera stands for the ingredients and the sauce, shows only the body of "
     "the customer behind it."},
    {"ForestSorter",
     "customers/",
     "under",
     {},
     "While the child picks the ingredients, the customer waits behind the stand with its head by the order and the "
     "watch; the skewer is handed over once the camera is back at the whole glade."},
    {"ForestFind",
     "/grove/",
     "edge",
     {},
     "The forest is an endless strip that the camera drifts along, two parts at a time: bushes and mushrooms come in "
     "at one edge and leave at the other."},
    {"FairFind",
     "treats/",
     "edge",
     {"1680x720"},
     "The opening view stands at the height that the game returns to at its end, and on 21:9 the camera is "
     "magnified, so the front row is cut until the camera moves down to search; until then touches are ignored."},
    {"CafeFind",
     "available_things/",
     "edge",
     {"2340x1080", "2400x1080", "1680x720", "2560x1080"},
     "The camera waits for guests at x 0 and pans to the cupboard at x 9.85; on phones and 21:9 the view at the queue "
     "reaches the cupboard's first column, which the view at the cupboard needs on 4:3."},
    {"CafeFind",
     "clients_pool/char_",
     "edge",
     {"2560x1080"},
     "The last place of the queue lies beyond the edge of the screen, and on 64:27, whose view is the widest, a sliver "
     "of the guest who waits there shows."},
    {"CafeFind",
     "available_things/",
     "overlap",
     {},
     "The younger child's hint pulses the wished thing to 1.25 times its size, drawn in front of the others, so at its "
     "largest its touch area reaches into its neighbours'; a press there takes the wished thing.",
     "AGE_TWO_PLUS"},
    {"CircusFeeding",
     "/tray/corn/",
     "overlap",
     {},
     "A filled package lies on the tray and is part of it: a press on either hands over a full tray, and neither does "
     "anything before."},
    {"BeachSorter",
     "/jam_machine/",
     "covers",
     {},
     "The customer waits for the topping at the topping machine's x - 4, and is handed the ice cream there, so the "
     "cloud stands over the syrup machine, which is done with by then. It is switched on again as the bar resets, "
     "before the customer has gone, but the next order begins with the wafers."},
};

enum class Role { Target, Drop, Wish, Sight, Hud };

struct Seen {
  std::string path;
  Role role;
  std::optional<Rect> touch;
  std::optional<Rect> picture;
  // The shape behind `touch`, when a collider gives it; a control's area is its rectangle.
  Handle<Collider> collider;
};

constexpr float kFrameSlack = 1.5f;
constexpr float kEdgeSlack = 3;
constexpr float kMarginShare = 0.06f;
constexpr float kOverlapSlack = 3;
constexpr float kLeastTarget = 110;
constexpr float kReferenceHeight = 720;
constexpr float kReferenceWidth = 1280;
constexpr float kSampleSeconds = 1;
constexpr float kLeastInView = 0.5f;
// What has not moved for this long is where it is meant to be.
constexpr float kSettleSeconds = 0.15f;
// Pixels between the points looked at along an edge, and the least length of bare background that is reported.
constexpr float kEdgeStep = 4;
constexpr float kLeastBand = 8;

bool Matches(const std::string& lowerPath, const Parts& parts) {
  return std::ranges::any_of(parts, [&](const std::string& part) { return Text::Contains(lowerPath, part); });
}

bool Near(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (glm::all(glm::lessThan(glm::abs(a->min - b->min), Vec2(kFrameSlack))) &&
                glm::all(glm::lessThan(glm::abs(a->max - b->max), Vec2(kFrameSlack))));
}

// By more than a sliver.
bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return common.x > kOverlapSlack && common.y > kOverlapSlack;
}

Rect Screen() { return {{0, 0}, Display::Size()}; }

// By any whole pixel: a touch area is under the overlay wherever a finger could press on both.
bool Meet(const Rect& a, const Rect& b) {
  const Vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return common.x >= 1 && common.y >= 1;
}

bool Covers(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

// A circle or a turned box fills less than its rectangle, so two touch areas meet only where their shapes do.
bool TouchesMeet(const Seen& a, const Seen& b) {
  return Overlap(*a.touch, *b.touch) && (!a.collider || !b.collider || a.collider->Overlaps(*b.collider));
}

Handle<Collider> RunningCollider(const Object& object) {
  if (const Handle<Pressable> control = object.Find<Pressable>(); control && control->IsRunning()) return nullptr;
  for (const Handle<Component>& component : object.Components()) {
    if (auto* collider = dynamic_cast<Collider*>(&*component); collider && collider->IsRunning()) {
      return Handle<Collider>(*collider);
    }
  }
  return nullptr;
}

// A circle or a turned box fills less than its rectangle: it lies under the overlay only where its shape does.
bool ShapeMeets(const Object& object, const Rect& touch, const Rect& cover) {
  constexpr int kSamplesASide = 6;
  const Handle<Collider> collider = RunningCollider(object);
  const Handle<Camera> camera = Camera::FindMain();
  if (!collider || !camera) return true;
  const Rect common{glm::max(touch.min, cover.min), glm::min(touch.max, cover.max)};
  for (int i = 0; i < kSamplesASide * kSamplesASide; ++i) {
    const Vec2 share = (Vec2(i % kSamplesASide, i / kSamplesASide) + 0.5f) / Vec2(kSamplesASide);
    if (collider->Contains(camera->ToWorld(common.min + common.Size() * share))) return true;
  }
  return false;
}

// A finder shows its things before the search, and takes no touch then, nor once it is over.
bool TakesTouches() {
  const std::vector<Handle<PanelFinderController>> finders = World::All<PanelFinderController>();
  return std::ranges::all_of(finders, [](const Handle<PanelFinderController>& finder) {
    return !finder->IsRunning() || finder->IsSearching();
  });
}

// Partly shown: what lies wholly beyond the edge, or touches it from there, is waiting.
// A picture's clear margin and shadow may stick out by a little.
bool IsCut(const Rect& area) {
  const Vec2 slack = glm::max(Vec2(kEdgeSlack), area.Size() * kMarginShare);
  const Rect within{Screen().min - slack, Screen().max + slack};
  const Vec2 shown = glm::min(area.max, Screen().max) - glm::max(area.min, Screen().min);
  return shown.x > slack.x && shown.y > slack.y &&
         (glm::any(glm::lessThan(area.min, within.min)) || glm::any(glm::greaterThan(area.max, within.max)));
}

float ShareOnScreen(const Rect& area) {
  const Vec2 shown = glm::max(glm::min(area.max, Screen().max) - glm::max(area.min, Screen().min), Vec2(0));
  const Vec2 whole = area.Size();
  return whole.x * whole.y > 0 ? shown.x * shown.y / (whole.x * whole.y) : 0;
}

// As in a screenshot: from the top left.
std::string Describe(const Rect& area) {
  const float height = Display::Size().y;
  return fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", area.min.x, height - area.max.y, area.max.x, height - area.min.y);
}

// So that one fault is reported once, wherever it is seen.
std::string WithoutAreas(const std::string& text) {
  std::string kept;
  bool inArea = false;
  for (const char letter : text) {
    if (letter == '[' || letter == ']') {
      inArea = letter == '[';
    } else if (!inArea) {
      kept += letter;
    }
  }
  return kept;
}

// What stands over every scene, whatever it holds.
std::string OverlayName(const Object& object) {
  static const std::map<std::string, std::string, std::less<>> kNames{
      {"Wallet", "the wallet"}, {"BackButton", "the back button"}, {"Timer", "the watch"}, {"AdBanner", "the banner"}};
  const auto found = kNames.find(object.Name());
  return found == kNames.end() ? "" : found->second;
}

std::string HudName(const Object& object, const Stand& stand, const std::string& lowerPath) {
  if (std::string name = OverlayName(object); !name.empty()) return name;
  if (Matches(lowerPath, stand.cards)) return "the recipe card";
  return "";
}

// The first part of the stand that the path matches, in this order.
std::optional<Role> RoleOf(const Object& object, const Stand& stand, const std::string& lowerPath) {
  if (!HudName(object, stand, lowerPath).empty()) return Role::Hud;
  if (Matches(lowerPath, stand.targets)) return Role::Target;
  if (Matches(lowerPath, stand.drops)) return Role::Drop;
  if (Matches(lowerPath, stand.wishes)) return Role::Wish;
  if (Matches(lowerPath, stand.sights)) return Role::Sight;
  return std::nullopt;
}

// A glow or a sparkle around a thing may spill over the edge or under the wallet.
bool IsEffect(const Object& object) {
  const std::string name = Text::Lower(object.Name());
  return std::ranges::any_of(std::initializer_list<std::string_view>{"glow", "shine", "sparkle", "outline", "shadow"},
                             [&](std::string_view part) { return Text::Contains(name, part); });
}

bool IsGameScene(const std::string& scene) {
  return UnlockChain::PlayedIn(EnumNamed<Mirel::Scenes>(scene).value_or(Mirel::Scenes::None)).has_value();
}

const Stand* StandOf(const std::string& scene) {
  const auto found = std::ranges::find(kStands, scene, &Stand::scene);
  return found == kStands.end() ? nullptr : &*found;
}

// The longest stretch of points that lie one step apart: its first and its count.
std::pair<std::size_t, std::size_t> LongestStretch(const std::vector<Vec2>& points, float step) {
  std::pair<std::size_t, std::size_t> longest{0, 0};
  std::size_t length = 1;
  for (std::size_t i = 1; i <= points.size(); ++i) {
    if (i < points.size() && glm::distance(points[i - 1], points[i]) < step * 1.5f) {
      ++length;
      continue;
    }
    if (length > longest.second) longest = {i - length, length};
    length = 1;
  }
  return longest;
}

// The band of bare background along the edge from `start` over `along`, as far in as it reaches from the middle of
// its longest stretch; none where less than a sliver shows.
std::optional<Rect> BareBand(Vec2 start, Vec2 along, Vec2 inward) {
  const float span = glm::length(along);
  std::vector<Vec2> points;
  for (float at = kEdgeStep / 2; at < span; at += kEdgeStep) points.push_back(start + along * (at / span));
  const std::vector<Vec2> bare = Sight::Bare(points);
  if (static_cast<float>(bare.size()) * kEdgeStep < kLeastBand) return std::nullopt;
  const auto [first, count] = LongestStretch(bare, kEdgeStep);
  const Vec2 middle = bare[first + count / 2];
  std::vector<Vec2> line;
  for (float depth = 0; depth < glm::dot(Vec2(Display::Size()), glm::abs(inward)) / 2; ++depth) {
    line.push_back(middle + inward * depth);
  }
  const auto depth = static_cast<float>(std::ranges::mismatch(line, Sight::Bare(line)).in1 - line.begin());
  return Rect{bare[first], bare[first]}.Including(bare[first + count - 1]).Including(middle + inward * depth);
}

// Where no picture reaches an edge, the camera's own colour shows there as a flat band: the scenery ends short.
std::vector<std::pair<std::string, Rect>> BareEdges() {
  const Vec2 screen = Display::Size();
  const std::pair<std::string, std::optional<Rect>> bands[] = {
      {"left", BareBand({0.5f, 0}, {0, screen.y}, {1, 0})},
      {"right", BareBand({screen.x - 0.5f, 0}, {0, screen.y}, {-1, 0})},
      {"bottom", BareBand({0, 0.5f}, {screen.x, 0}, {0, 1})},
      {"top", BareBand({0, screen.y - 0.5f}, {screen.x, 0}, {0, -1})}};
  std::vector<std::pair<std::string, Rect>> bare;
  for (const auto& [edge, band] : bands) {
    if (band) bare.emplace_back(edge, *band);
  }
  return bare;
}

// Looks over the screen once a second, and keeps the first time that each fault is seen.
class LayoutWatch {
 public:
  LayoutWatch(Harness& game, std::string shape, std::string age)
      : _game(game), _shape(std::move(shape)), _age(std::move(age)) {}

  // For every frame; most of its work it does only now and then.
  void Look() {
    if (GameProbe::IsLoading()) return;
    if (!GameProbe::IsPopupShowing()) CheckTouches(_game.SceneName());
    if (_game.Time() < _next) return;
    if (!StandOf(_game.SceneName()) && IsGameScene(_game.SceneName())) _unlisted.insert(_game.SceneName());
    // Behind the pop-up, only the edges.
    if (GameProbe::IsPopupShowing()) {
      CheckEdges(_game.SceneName());
      _before.clear();
      _next = _game.Time() + kSampleSeconds;
      return;
    }
    std::map<std::string, Seen> now = Snapshot();
    if (_before.empty()) {
      _before = std::move(now);
      _next = _game.Time() + kSettleSeconds;
      return;
    }
    Check(now);
    _before.clear();
    _next = _game.Time() + kSampleSeconds;
  }

  // Each as a failure of its own. A target that matched no object in a scene looked over is one too: a path renamed in
  // the content would leave the checks with nothing to check.
  void Fail() const {
    for (const std::string& fault : Faults()) ADD_FAILURE() << fault;
    for (const std::string& scene : _unlisted) {
      ADD_FAILURE() << scene << " is a game's scene, and has no stand in kStands";
    }
    for (const std::string& scene : _scenes) {
      for (const std::string& part : StandOf(scene)->targets) {
        if (!_targetsFound.contains({scene, part})) {
          ADD_FAILURE() << fmt::format("{} {} {}: no object matches the target \"{}\"", scene, _shape, _age, part);
        }
      }
    }
  }

  const std::set<std::string>& ScenesSeen() const { return _scenes; }
  std::vector<std::string> Faults() const {
    std::vector<std::string> faults;
    faults.reserve(_faults.size());
    for (const auto& [key, fault] : _faults) faults.push_back(fault);
    return faults;
  }

 private:
  std::map<std::string, Seen> Snapshot() {
    std::map<std::string, Seen> seen;
    const Stand* stand = StandOf(_game.SceneName());
    if (!stand) return seen;
    // Parents come first. A wish, a friend or a piece of the wallet is looked at whole, and its parts not again; each
    // target has a touch area of its own.
    std::vector<std::string> taken;
    for (const Handle<Object>& object : World::Objects()) {
      if (!object->IsActive()) continue;
      const std::string path = object->Path();
      const std::string lower = Text::Lower(path);
      NoteTargets(*stand, lower);
      if (std::ranges::any_of(taken, [&](const std::string& whole) { return path.starts_with(whole); })) continue;
      const std::optional<Role> role = RoleOf(*object, *stand, lower);
      if (!role) continue;
      const bool touchable = Sight::IsTouchable(object) && (*role != Role::Target || TakesTouches());
      Seen entry{path, *role, touchable ? Screen::TouchArea(*object) : std::nullopt,
                 Sight::ShownArea(*object, IsEffect), touchable ? RunningCollider(*object) : nullptr};
      const bool waits = *role == Role::Target && !entry.touch;
      if (waits ? !entry.picture || !Matches(lower, stand->waiting) : !entry.picture && !entry.touch) continue;
      if (*role != Role::Target) taken.push_back(path + "/");
      seen.emplace(path, std::move(entry));
    }
    return seen;
  }

  void NoteTargets(const Stand& stand, const std::string& lowerPath) {
    for (const std::string& part : stand.targets) {
      if (Text::Contains(lowerPath, part)) _targetsFound.emplace(stand.scene, part);
    }
  }

  // Only what has stood still: on its way, a thing may cross the edge or pass under the wallet.
  void Check(const std::map<std::string, Seen>& now) {
    const std::string scene = _game.SceneName();
    _scenes.insert(scene);
    const Stand& stand = *StandOf(scene);
    std::vector<const Seen*> still;
    for (const auto& [path, seen] : now) {
      const auto before = _before.find(path);
      if (before == _before.end()) continue;
      // What is touched is still when its touch area is; a picture may breathe meanwhile.
      const bool touched = (seen.role == Role::Target || seen.role == Role::Drop) && seen.touch;
      if (touched ? Near(before->second.touch, seen.touch) : Near(before->second.picture, seen.picture)) {
        still.push_back(&seen);
      }
    }
    const std::vector<std::pair<std::string, Rect>> hud = HudOnScreen(still, stand);
    for (std::size_t i = 0; i < hud.size(); ++i) {
      for (std::size_t j = i + 1; j < hud.size(); ++j) {
        if (Overlap(hud[i].second, hud[j].second)) {
          Report(scene, "hud", hud[i].first,
                 fmt::format("{} {} overlaps {} {}", hud[i].first, Describe(hud[i].second), hud[j].first,
                             Describe(hud[j].second)));
        }
      }
    }
    for (const Seen* seen : still) CheckOne(scene, *seen, hud);
    CheckTargets(scene, still);
    CheckEdges(scene);
  }

  // What waits beyond the edge, as the watch does between its turns, hides nothing.
  static std::vector<std::pair<std::string, Rect>> HudOnScreen(const std::vector<const Seen*>& still,
                                                               const Stand& stand) {
    std::vector<std::pair<std::string, Rect>> hud;
    for (const Seen* seen : still) {
      if (seen->role != Role::Hud) continue;
      const Handle<Object> object = World::Find(seen->path);
      const std::string name = object ? HudName(*object, stand, Text::Lower(seen->path)) : "";
      const std::optional<Rect> area = seen->touch ? seen->touch : seen->picture;
      if (area && Meet(*area, Screen())) hud.emplace_back(name, *area);
    }
    return hud;
  }

  // Every frame, whatever a press could reach, moving or still and listed in the stand or not, is clear of the wallet,
  // the watch, the back button and the banner wherever they stand still. A sliding print or a customer on his way is
  // touched as readily as one that has arrived.
  void CheckTouches(const std::string& scene) {
    std::vector<std::pair<Handle<Object>, Rect>> touches;
    const std::vector<std::pair<std::string, Rect>> overlay = StillOverlay(touches);
    std::optional<bool> takesTouches;
    for (const auto& [object, touch] : touches) {
      // What the child holds goes where the finger takes it. A veil over the whole screen takes the stray touches.
      if ((Pointer::IsDown() && touch.Contains(Pointer::Position())) || Covers(touch, Screen())) continue;
      for (const auto& [name, cover] : overlay) {
        const Rect common{glm::max(touch.min, cover.min), glm::min(touch.max, cover.max)};
        if (!Meet(touch, cover) || !Meet(Screen(), common) || object->Find<Coin>()) continue;
        const std::string path = object->Path();
        if (IsInOverlay(path) || _touchesSeen.contains({path, name}) || !ShapeMeets(*object, touch, cover) ||
            !takesTouches.emplace(takesTouches.value_or(TakesTouches())) || !Sight::IsTouchable(object)) {
          continue;
        }
        _touchesSeen.emplace(path, name);
        Report(scene, "touch", path,
               fmt::format("{} {} can be touched under {} {}", path, Describe(touch), name, Describe(cover)));
      }
    }
  }

  // Where each part of the overlay stands, if it stood there a frame ago too: it slides in and out, over whatever.
  // On the way, every other touch area of the frame.
  std::vector<std::pair<std::string, Rect>> StillOverlay(std::vector<std::pair<Handle<Object>, Rect>>& touches) {
    std::vector<std::pair<std::string, Rect>> still;
    std::map<std::string, Rect> now;
    _overlayPaths.clear();
    for (const Handle<Object>& handle : World::Objects()) {
      const Object& object = *handle;
      if (!object.IsActive()) continue;
      const std::string name = OverlayName(object);
      const std::optional<Rect> touch = Screen::TouchArea(object);
      if (name.empty()) {
        if (touch) touches.emplace_back(handle, *touch);
        continue;
      }
      const std::string path = object.Path();
      _overlayPaths.push_back(path);
      const std::optional<Rect> area = touch ? touch : Sight::ShownArea(object, IsEffect);
      if (!area) continue;
      const auto before = _overlayBefore.find(path);
      if (before != _overlayBefore.end() && Near(before->second, area)) still.emplace_back(name, *area);
      now.emplace(path, *area);
    }
    _overlayBefore = std::move(now);
    return still;
  }

  bool IsInOverlay(const std::string& path) const {
    return std::ranges::any_of(_overlayPaths, [&](const std::string& each) {
      return path.starts_with(each) && (path.size() == each.size() || path[each.size()] == '/');
    });
  }

  void CheckEdges(const std::string& scene) {
    for (const auto& [edge, band] : BareEdges()) {
      Report(scene, "bare", "", fmt::format("the {} edge shows the camera's bare background {}", edge, Describe(band)));
    }
  }

  void CheckOne(const std::string& scene, const Seen& seen, const std::vector<std::pair<std::string, Rect>>& hud) {
    if (seen.role == Role::Hud) return;
    // What the child holds goes where the finger takes it.
    if (Pointer::IsDown() && seen.touch && seen.touch->Contains(Pointer::Position())) return;
    // A wish is seen, and a target is touched, or seen while it waits. Where the child brings things is in play while
    // it is mostly in view: a close-up of the counter leaves the customer behind it.
    const bool waits = seen.role == Role::Target && !seen.touch;
    const bool inView = seen.role != Role::Drop || (seen.picture && ShareOnScreen(*seen.picture) >= kLeastInView);
    const std::optional<Rect> area = seen.role == Role::Wish || waits ? seen.picture : seen.touch;
    for (const auto& [name, cover] : hud) {
      if (inView && area && Overlap(*area, cover)) {
        Report(scene, "under", seen.path,
               fmt::format("{} {} lies under {} {}", seen.path, Describe(*area), name, Describe(cover)));
      }
    }
    if (seen.picture && IsCut(*seen.picture)) {
      Report(scene, "edge", seen.path,
             fmt::format("{} {} is cut by the edge of the screen", seen.path, Describe(*seen.picture)));
    }
    // A friend who should be there is not.
    if (seen.role == Role::Sight && seen.picture && !seen.picture->Overlaps(Screen())) {
      Report(scene, "edge", seen.path, fmt::format("{} {} is off the screen", seen.path, Describe(*seen.picture)));
    }
  }

  void CheckTargets(const std::string& scene, const std::vector<const Seen*>& still) {
    const float least =
        kLeastTarget * std::min(Display::Size().x / kReferenceWidth, Display::Size().y / kReferenceHeight);
    std::vector<const Seen*> targets;
    for (const Seen* seen : still) {
      if (seen->role == Role::Target && seen->touch) targets.push_back(seen);
    }
    for (const Seen* wish : still) {
      if (wish->role != Role::Wish || !wish->picture) continue;
      // What is seen of the two, for a touch area may reach under the cloud.
      for (const Seen* target : targets) {
        if (target->picture && Overlap(*wish->picture, *target->picture)) {
          Report(scene, "covers", wish->path + " " + target->path,
                 fmt::format("{} {} covers {} {}", wish->path, Describe(*wish->picture), target->path,
                             Describe(*target->picture)));
        }
      }
    }
    for (const Seen* target : targets) {
      const Vec2 size = target->touch->Size();
      if (std::min(size.x, size.y) < least - 0.5f) {
        Report(scene, "size", target->path,
               fmt::format("{} {} is {:.0f} px on its shorter side, less than {:.0f}", target->path,
                           Describe(*target->touch), std::min(size.x, size.y), least));
      }
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      for (std::size_t j = i + 1; j < targets.size(); ++j) {
        if (TouchesMeet(*targets[i], *targets[j])) {
          Report(scene, "overlap", targets[i]->path + " " + targets[j]->path,
                 fmt::format("{} {} overlaps {} {}", targets[i]->path, Describe(*targets[i]->touch), targets[j]->path,
                             Describe(*targets[j]->touch)));
        }
      }
    }
  }

  void Report(const std::string& scene, const std::string& check, const std::string& path, const std::string& text) {
    const auto excepted = [&](const Exception& each) {
      return each.scene == scene && (each.check.empty() || each.check == check) &&
             Text::Contains(Text::Lower(path), each.path) &&
             (each.shapes.empty() || std::ranges::count(each.shapes, _shape) > 0) &&
             (each.age.empty() || each.age == _age);
    };
    if (std::ranges::any_of(kExceptions, excepted)) return;
    std::string key = scene + " " + check + " " + WithoutAreas(text);
    // The first time is enough to act on.
    _faults.try_emplace(std::move(key),
                        fmt::format("{} {} {} at {:.1f} s: {}", scene, _shape, _age, _game.Time(), text));
  }

  Harness& _game;
  std::string _shape;
  std::string _age;
  float _next = 0;
  std::map<std::string, Seen> _before;
  std::map<std::string, std::string> _faults;
  std::set<std::string> _scenes;
  std::set<std::string> _unlisted;
  // Scene and target.
  std::set<std::pair<std::string, std::string>> _targetsFound;
  std::map<std::string, Rect> _overlayBefore;
  std::vector<std::string> _overlayPaths;
  // Path and part of the overlay, so that a thing is aimed at only until it is found under it.
  std::set<std::pair<std::string, std::string>> _touchesSeen;
};

// 16:9, the tablets' 4:3, 5:4 and 16:10, the phones' 19.5:9 and 20:9, and 21:9 both as 7:3 and as 64:27.
const std::vector<glm::ivec2> kShapes{{1280, 720},  {1024, 768},  {1280, 1024}, {1280, 800},
                                      {2340, 1080}, {2400, 1080}, {1680, 720},  {2560, 1080}};

std::string ShapeName(glm::ivec2 shape) { return fmt::format("{}x{}", shape.x, shape.y); }

class LayoutTest : public MiniGameTest, public testing::WithParamInterface<std::tuple<std::string, glm::ivec2, Age>> {
 protected:
  LayoutTest() { options.screenSize = std::get<glm::ivec2>(GetParam()); }

  LayoutWatch watch{*this, ShapeName(std::get<glm::ivec2>(GetParam())), EnumName(std::get<Age>(GetParam()))};
};

std::vector<std::string> Games() {
  std::vector<std::string> games;
  for (const GameId game : UnlockChain::Games()) games.push_back(SceneNameOf(game));
  return games;
}

std::string NameOf(const testing::TestParamInfo<LayoutTest::ParamType>& each) {
  const auto& [scene, shape, age] = each.param;
  return fmt::format("{}_{}_{}", scene, ShapeName(shape), EnumName(age));
}

}  // namespace

TEST_P(LayoutTest, NothingIsInTheWayOrCutOff) {
  const auto& [scene, shape, age] = GetParam();
  ASSERT_TRUE(EnterFromTheMap(scene, age));
  ASSERT_TRUE(Robot(*this, Robot::kChildsPace)
                  .PlayUntil(
                      [this] {
                        watch.Look();
                        return SceneName() == "LevelSelection" && !GameProbe::IsLoading();
                      },
                      kLongestGame));
  EXPECT_TRUE(watch.ScenesSeen().contains(scene));
  watch.Fail();
}

INSTANTIATE_TEST_SUITE_P(WholeGame, LayoutTest,
                         testing::Combine(testing::ValuesIn(Games()), testing::ValuesIn(kShapes),
                                          testing::Values(Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS)),
                         NameOf);

// The menu, the map, the jukebox and the rate dialog wait for a touch, so a few seconds of each show all there is.
class ShellLayoutTest : public LayoutTest {};

TEST_P(ShellLayoutTest, NothingIsInTheWayOrCutOff) {
  const auto& [scene, shape, age] = GetParam();
  ASSERT_TRUE(StartOnTheMap(scene == "LevelSelection" ? "FairFind" : "CafeFeeding", age));
  if (scene != "LevelSelection") Open(scene);
  for (const float end = Time() + 6; Time() < end; Step()) watch.Look();
  EXPECT_TRUE(watch.ScenesSeen().contains(scene));
  watch.Fail();
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellLayoutTest,
                         testing::Combine(testing::Values("MainMenu", "LevelSelection", "Jukebox", "RateMeScene"),
                                          testing::ValuesIn(kShapes), testing::Values(Age::AGE_FIVE_PLUS)),
                         NameOf);

namespace {

// A cover across the screen, anchored in shares of it, that leaves a twentieth of it bare on one side, or none.
struct ShortCover {
  std::string edge;
  std::string anchors;
};

void PrintTo(const ShortCover& cover, std::ostream* out) { *out << cover.anchors; }

class BareEdgeTest : public GameTest, public testing::WithParamInterface<ShortCover> {};

}  // namespace

TEST_P(BareEdgeTest, TheBareBandLiesAlongTheEdgeThatTheScenerySpares) {
  const auto& [edge, anchors] = GetParam();
  OpenScene(fmt::format(R"(
- {{name: camera, depth: -10, Camera: {{background: "#58b7f0"}}}}
- name: Canvas
  Canvas: {{}}
  children:
    - {{name: Cover, UiRect: {{anchor: {}}}, Image: {{picture: framework/art/fade/cover}}}})",
                        anchors));
  Wait(0.5f);

  std::map<std::string, Rect> bare;
  for (const auto& [side, band] : BareEdges()) bare.emplace(side, band);
  if (edge.empty()) {
    EXPECT_THAT(bare, testing::IsEmpty());
    return;
  }
  // The sides beside it show a corner of the band; the opposite side, none.
  const std::map<std::string, std::string> opposite{
      {"left", "right"}, {"right", "left"}, {"bottom", "top"}, {"top", "bottom"}};
  EXPECT_FALSE(bare.contains(opposite.at(edge))) << "the " << opposite.at(edge) << " edge";
  ASSERT_TRUE(bare.contains(edge));
  // The band runs the edge's length, and reaches in as far as the cover leaves bare.
  const Vec2 screen = Display::Size();
  const bool upright = edge == "left" || edge == "right";
  const Vec2 band = bare.at(edge).Size();
  EXPECT_NEAR(upright ? band.y : band.x, upright ? screen.y : screen.x, kEdgeStep * 2);
  EXPECT_NEAR(upright ? band.x : band.y, (upright ? screen.x : screen.y) / 20, 2);
}

INSTANTIATE_TEST_SUITE_P(Fixture, BareEdgeTest,
                         testing::Values(ShortCover{"left", "[0.05, 0, 1, 1]"}, ShortCover{"right", "[0, 0, 0.95, 1]"},
                                         ShortCover{"bottom", "[0, 0.05, 1, 1]"}, ShortCover{"top", "[0, 0, 1, 0.95]"},
                                         ShortCover{"", "Fill"}),
                         [](const testing::TestParamInfo<ShortCover>& each) {
                           return each.param.edge.empty() ? std::string("none") : each.param.edge;
                         });

namespace {

// A fixture's touch area on its way, or at rest, under a part of the overlay that stands still, or that moves itself.
struct UnderTheOverlay {
  std::string name;
  // Where the thing goes in each of the frames, and where the watch does.
  Vec2 thingFrom, thingTo;
  Vec2 watchFrom, watchTo;
  std::string collider;
  // What the watch reports, or nothing.
  std::string fault;
};

void PrintTo(const UnderTheOverlay& each, std::ostream* out) { *out << each.name; }

class TouchUnderOverlayTest : public GameTest, public testing::WithParamInterface<UnderTheOverlay> {
 protected:
  LayoutWatch watch{*this, "1280x720", "AGE_FIVE_PLUS"};
};

}  // namespace

TEST_P(TouchUnderOverlayTest, IsCaughtWhereAFingerCouldPressOnBoth) {
  const UnderTheOverlay& each = GetParam();
  OpenScene(fmt::format(R"(
- {{name: camera, depth: -10, Camera: {{size: 5}}}}
- {{name: Wallet, at: [-6, 4.4], Sprite: {{picture: props/art/coin}}}}
- {{name: Timer, Sprite: {{picture: props/art/coin}}}}
- {{name: thing, {}}})",
                        each.collider));
  Object& thing = *World::Find("thing");
  Object& timer = *World::Find("Timer");
  constexpr int kFrames = 60;
  for (int frame = 0; frame <= kFrames; ++frame) {
    const float share = static_cast<float>(frame) / kFrames;
    thing.SetPosition(glm::mix(each.thingFrom, each.thingTo, share));
    timer.SetPosition(glm::mix(each.watchFrom, each.watchTo, share));
    Step();
    watch.Look();
  }

  const std::vector<std::string> faults = watch.Faults();
  if (each.fault.empty()) {
    EXPECT_THAT(faults, testing::IsEmpty());
  } else {
    EXPECT_THAT(faults, testing::ElementsAre(testing::AllOf(testing::HasSubstr("thing ["),
                                                            testing::HasSubstr("can be touched " + each.fault))));
  }
}

// The watch and the wallet are coins 0.96 across, at the top and the top left. The circle's rectangle reaches into the
// wallet's by a quarter, the circle itself not.
constexpr char kSquare[] = "BoxCollider: {size: [2, 2]}";
constexpr char kRound[] = "CircleCollider: {radius: 1}";

INSTANTIATE_TEST_SUITE_P(
    Fixture, TouchUnderOverlayTest,
    testing::Values(
        UnderTheOverlay{"Sliding", {0, -8}, {0, 8}, {0, 4.4f}, {0, 4.4f}, kSquare, "under the watch"},
        UnderTheOverlay{"Resting", {-6, 3.6f}, {-6, 3.6f}, {0, 4.4f}, {0, 4.4f}, kSquare, "under the wallet"},
        UnderTheOverlay{"RoundPastTheCorner", {-4.77f, 3.17f}, {-4.77f, 3.17f}, {0, 4.4f}, {0, 4.4f}, kRound, ""},
        UnderTheOverlay{"UnderTheWatchOnItsWay", {0, 4}, {0, 4}, {0, 8}, {0, 4.4f}, kSquare, ""}),
    [](const testing::TestParamInfo<UnderTheOverlay>& each) { return each.param.name; });
