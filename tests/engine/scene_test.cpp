/*
 * Follows scenes and objects through their lives with a component that writes its create, start
 * and destroy steps into a diary, so order can be compared as a list of strings. Scenes come from
 * inline YAML or are built object by object; handles, paths, poses, copies, random draws and event
 * listeners are then checked against the world. Taking the diary also empties it, so an
 * expectation covers just the steps since the previous take.
 */
#include "tests/support/engine_test.h"

using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

// Writes down each of its steps.
class Witness : public Component {
 public:
  // Optional, since scenes here also write `Witness: {}` with no friend.
  void ListFields(Fields& fields) override { fields.Optional("friend", other); }

  Handle<Object> other;
  Action onUpdate;

 private:
  // The diary lives in the run's state, not in a static, so a restart begins with an empty one.
  void Note(const std::string& step) { Runtime::State<Diary>().push_back(step + " " + Self().Name()); }

  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() { options.components.Add<Witness>(); }

  static Diary TakeDiary() { return std::exchange(Runtime::State<Diary>(), {}); }
};

void ExpectSamePose(const Matrix& actual, const Matrix& expected) {
  // Three points that are not on one line fix an affine map of the plane; the origin alone would
  // miss a wrong turn or scale.
  for (const Vec2 point : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) {
    EXPECT_LT(glm::distance(actual * point, expected * point), 1e-4f);
  }
}

}  // namespace

TEST_F(SceneTest, ALoadEndsTheOldSceneThenCreatesAnnouncesAndStartsTheNew) {
  WriteContent("Next.scene.yaml", R"(
    - {name: a, Witness: {}, children: [{name: hidden, active: false, Witness: {}}]}
    - {name: b, Witness: {}})");
  LoadScene("[{name: old, Witness: {}}, {name: kept, Witness: {}}]");
  World::Get("kept").KeepAcrossScenes();
  Owner listener;
  // The announcement goes into the same diary as the components' steps, which shows its place
  // between the creates and the starts.
  World::SceneLoaded().Add(listener, [](const std::string& name) { Runtime::State<Diary>().push_back(name); });
  TakeDiary();

  const auto load = World::Load("next");
  // While this is false the load gets past half its progress but never reaches done, and the old
  // scene stays.
  load->mayActivate = false;
  Wait(0.1f);
  EXPECT_GT(load->progress, 0.5f);
  EXPECT_FALSE(load->done);

  load->mayActivate = true;
  Step();
  EXPECT_TRUE(load->done);
  // Parents are created before their children, and the starts come after the announcement.
  // "hidden" is created but not started, as it is inactive, and "kept" has no destroy step. The
  // name is "Next", as in the file, though "next" was asked for.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("destroy old", "create a", "create hidden", "create b", "Next", "start a", "start b"));
  EXPECT_TRUE(World::Find("kept"));

  World::Get("a/hidden").SetOn(true);
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("start hidden"));
  EXPECT_EQ(World::Load("Nowhere"), nullptr);
}

TEST_F(SceneTest, AFurtherSceneTakesNewObjectsWhileActiveAndEndsThemWhenUnloaded) {
  LoadScene("[{name: stays}]");
  Scene& extra = World::CreateScene("Extra");
  World::SetActiveScene(extra);
  // The guest belongs to the scene that is active at its creation, so unloading that scene ends it
  // and leaves "stays" alone.
  const Handle<Object> guest = World::Create("guest");
  World::Unload(extra);
  Step();
  EXPECT_FALSE(guest);
  EXPECT_TRUE(World::Find("stays"));
  EXPECT_EQ(World::ActiveScene().Name(), "Test");
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndItsHandlesGoDeadEvenWhenTheSlotIsReused) {
  const Handle<Object> object = World::Create("brief");
  const Handle<Witness> witness = object->Add<Witness>();
  // Destruction is deferred: the witness is still alive after both calls, and the second call adds
  // no second "destroy brief" to the diary.
  witness->onUpdate = [&] {
    object->Destroy();
    object->Destroy();
    EXPECT_TRUE(witness);
  };
  Step();
  // The newcomer may take the freed slot. A handle that knew its object by the slot alone would
  // come alive again here.
  World::Create("successor").Add<Witness>();

  EXPECT_FALSE(object);
  EXPECT_FALSE(witness);
  EXPECT_THROW(object->Name(), std::logic_error);
  EXPECT_THAT(TakeDiary(), ElementsAre("create brief", "start brief", "destroy brief", "create successor"));
}

TEST_F(SceneTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  LoadScene("[{name: stand, children: [{name: oven, Witness: {}}, {name: tray, Witness: {}}]}]");
  // The stand has two children, so asking for number 7 throws in the middle of the oven's update.
  // The tray is updated after the oven and proves that the frame went on.
  World::Get("oven").Get<Witness>().onUpdate = [] { World::Get("stand").Child(7); };
  bool updated = false;
  World::Get("tray").Get<Witness>().onUpdate = [&] { updated = true; };
  ExpectError("stand/oven");
  Step();
  EXPECT_TRUE(updated);
}

TEST_F(SceneTest, ACopyHasTheFieldsOfTheMomentAndRefersToItsOwnParts) {
  LoadScene(R"(
    - {name: outside}
    - name: tray
      Witness: {friend: cup}
      children: [{name: cup, Sprite: {order: 1}, Witness: {friend: outside}}])");
  // The file says 1, so a copy made from the file's data instead of the live object would show up.
  World::Get("cup").Get<Sprite>().SetOrder(9);

  const Object& copy = Spawn(World::Get("tray"));
  EXPECT_EQ(copy.Child("cup").Get<Sprite>().Order(), 9);
  // A reference to something inside the copied tree moves to the copy's own cup, while one that
  // leads outside keeps its target.
  EXPECT_EQ(copy.Get<Witness>().other, Handle<Object>(copy.Child("cup")));
  EXPECT_EQ(copy.Child("cup").Get<Witness>().other, World::Find("outside"));
}

TEST_F(SceneTest, ReparentingAppendsAndKeepsTheWorldPose) {
  // Both axes have the same magnitude, because unequal ones would shear a child that is turned
  // differently, which no position, turn and scale can express. The list covers enlarging,
  // mirroring, a half turn and a collapse to zero.
  for (const Vec2 scale : {Vec2(2, 2), Vec2(-0.5f, 0.5f), Vec2(-1, -1), Vec2(0, 0)}) {
    SCOPED_TRACE(fmt::format("parent's scale {}, {}", scale.x, scale.y));
    LoadScene(R"(
      - {name: hand, at: [3, 1], turn: 30, children: [{name: first}]}
      - {name: cup, at: [-2, 4], turn: 10, scale: 1.5})");
    Object& hand = World::Get("hand");
    Object& cup = World::Get("cup");
    const Matrix pose = cup.ToWorld();
    hand.SetScale(scale);

    cup.SetParent(hand);
    EXPECT_EQ(cup.SiblingIndex(), 1);
    // A parent scaled to zero has no inverse, so the pose cannot hold beneath it, yet it must be
    // back once the cup is detached.
    if (scale.x != 0) ExpectSamePose(cup.ToWorld(), pose);
    // The cup is already the hand's child, so this would close a loop in the tree.
    EXPECT_THROW(hand.SetParent(cup), std::logic_error);
    cup.SetParent(nullptr);
    ExpectSamePose(cup.ToWorld(), pose);
  }
}

TEST_F(SceneTest, PathsLeadThroughSiblingsOfOneNameAndSwitchedOffOnesAndFollowARename) {
  LoadScene(R"(
    - name: shelf
      children:
        - {name: jar}
        - {name: jar, active: false, children: [{name: lid}]}
        - {name: cup})");
  const Object& shelf = World::Get("shelf");
  // The first jar has no lid, so the search has to go on to the second, which is switched off.
  EXPECT_EQ(shelf.Child("jar/lid").Path(), "shelf/jar/lid");
  EXPECT_EQ(&shelf.Child("jar"), &shelf.Child(0));
  EXPECT_EQ(World::Get("jar/lid").Path(), "shelf/jar/lid");

  shelf.Child(2).SetName("mug");
  EXPECT_FALSE(shelf.FindChild("cup"));
  std::vector<std::string> names;
  for (const Handle<Object>& child : shelf.Children()) names.push_back(child->Name());
  EXPECT_THAT(names, ElementsAre("jar", "jar", "mug"));
  EXPECT_THROW(shelf.Child(3), std::out_of_range);
}

TEST_F(SceneTest, StateStartsAfreshInEachRunAndTheSeedDecidesTheDraws) {
  const auto draws = [] { return std::vector{Random::Int(0, 1000), Random::Int(0, 1000), Random::Int(-5, -4)}; };
  World::Create("first").Add<Witness>();
  const auto first = draws();
  Restart();
  EXPECT_TRUE(TakeDiary().empty());
  EXPECT_EQ(draws(), first);
  // The options are read when a run starts, so the new seed takes effect with the restart below.
  ++options.seed;
  Restart();
  EXPECT_NE(draws(), first);
}

TEST_F(SceneTest, AListenerEndsWithItsOwnerAndCanBeRemovedDuringARaise) {
  struct Counter : Owner {
    void Count() { ++calls; }
    int calls = 0;
  };
  Counter first;
  Counter second;
  Event<> event;
  // This listener is called before the second counter's turn, so the removal must already count
  // within the same raise.
  event.Add(first, [&] { event.Remove(second, &Counter::Count); });
  event.Add(first, &Counter::Count);
  event.Add(second, &Counter::Count);
  {
    Counter brief;
    event.Add(brief, [] { ADD_FAILURE(); });
  }
  event.Raise();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0);
  // Four were added; one was removed by the call and one went with its owner, which leaves the two
  // of `first`.
  EXPECT_EQ(event.Count(), 2);
}
