/*
 * Loads small scenes and templates written by the tests and checks how their values turn into
 * objects, references and resources, and how faults are reported. Dish and Cook are made up for
 * this: between them they take numbers, enums, nested records, object and component references,
 * pictures, templates and wired commands. Tests of valid content read the result from the World,
 * mostly through CookAt. Tests of faults look at the message FaultOf catches, or at the list from
 * Content::FindFaults, which also covers files that no scene uses.
 */
#include "engine/content/content.h"

#include "engine/audio/sound_clip.h"
#include "engine/base/log_watch.h"
#include "engine/content/wired_event.h"
#include "tests/support/engine_test.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

BOOST_DEFINE_ENUM_CLASS(Taste, Sweet, Salty)

struct Dish {
  void ListFields(Fields& fields) {
    fields.Required("taste", taste);
    fields.Optional("plate", plate);
  }
  Taste taste = Taste::Sweet;
  Handle<Object> plate;
};

struct Cook : Component {
  void ListFields(Fields& fields) override {
    // These names are the keys used in the files, and a misspelt key's error lists them in this
    // order. The key "friend" is stored in companion because friend is a reserved word in C++.
    fields.Optional("count", count);
    fields.Optional("friend", companion);
    fields.Optional("hat", hat);
    fields.Optional("dishes", dishes);
    fields.Optional("pictures", pictures);
    fields.Optional("helper", helper);
    fields.Optional("done", done);
  }
  // An empty Action means that the name is unknown, which the loader reports as a fault in the
  // file.
  Action Command(std::string_view name) override {
    return name == "Count" ? Action([this] { ++count; }) : Action();
  }

  int count = 0;
  Handle<Object> companion;
  Handle<Sprite> hat;
  std::vector<Dish> dishes;
  // Naming a sheet, as "props/art/clouds" does below, fills this list with several pictures,
  // whereas a Sprite's single picture refuses a sheet.
  std::vector<PictureRef> pictures;
  Template helper;
  WiredEvent done;
};

class ContentTest : public EngineTest {
 protected:
  ContentTest() { options.components.Add<Cook>(); }

  static Cook& CookAt(std::string_view path) { return World::Get(path).Get<Cook>(); }

  // The text returned when nothing is thrown holds no file name, so a scene that wrongly loads
  // fails the caller's match.
  std::string FaultOf(std::string_view scene) {
    try {
      LoadScene(scene);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no fault";
  }
};

TEST_F(ContentTest, AnInstanceMergesFieldsAppendsChildrenAndOverridesByPath) {
  WriteContent("base.template.yaml", R"(
name: base
at: [1, 2]
turn: 30
Sprite: {picture: props/art/coin, order: 3}
children: [{name: arm, Sprite: {order: 1, flipX: true}}])");
  // The file gives no name of its own, so an instance is called "base" unless the scene renames
  // it.
  WriteContent("derived.template.yaml", "template: base\nSprite: {layer: Foreground}\nscale: 2");
  LoadScene(R"(
- name: one
  template: derived
  at: [5, 6]
  Sprite: {order: 9}
  children: [{name: badge, active: false}]
  overrides: {arm: {Sprite: {order: 4, enabled: false}, children: [{name: ring}]}}
- template: derived)");

  const Object& one = World::Get("one");
  EXPECT_EQ(one.LocalPosition(), Vec2(5, 6));
  EXPECT_EQ(one.LocalTurn(), 30);
  EXPECT_EQ(one.Scale(), Vec2(2));
  EXPECT_EQ(one.Get<Sprite>().Order(), 9);
  EXPECT_EQ(one.Get<Sprite>().Layer(), "Foreground");
  EXPECT_EQ(one.Get<Sprite>().Shown()->Name(), "coin");
  // The template's arm stays child 0 and the scene's badge is appended as child 1.
  EXPECT_FALSE(one.Child(1).IsOn());
  const Sprite& arm = one.Child("arm/ring").Parent()->Get<Sprite>();
  // Order and enabled come from the override, the flip from the base template. The ring in the
  // path shows that the override's child was added as well.
  EXPECT_EQ(std::tuple(arm.Order(), arm.IsFlippedX(), arm.IsEnabled()), std::tuple(4, true, false));
  // The second instance keeps order 1, so an override changes its own instance and not the
  // template.
  EXPECT_EQ(World::Get("base/arm").Get<Sprite>().Order(), 1);
}

TEST_F(ContentTest, ObjectPathsAreTriedFromTheCarrierOutwards) {
  LoadScene(R"(
- {name: pot}
- name: room
  children:
    - {name: near, Cook: {friend: pot}, children: [{name: pot}]}
    - {name: middle, Cook: {friend: pot}}
    - {name: self, Cook: {friend: .}}
    - {name: up, Cook: {friend: ../../pot}}
    - {name: ahead, Cook: {friend: yard/tree}}
    - {name: pot}
- {name: yard, children: [{name: tree}]})");

  // The search for "pot" starts among the carrier's own children, which gives near its own pot,
  // then widens to its siblings, where middle finds the room's. A path with dots is followed
  // literally. The tree is placed after its user, so references are resolved once the scene's
  // objects exist.
  for (const auto& [cook, meant] : {std::pair{"near", "room/near/pot"},
                                    {"middle", "room/pot"},
                                    {"self", "room/self"},
                                    {"up", "pot"},
                                    {"ahead", "yard/tree"}}) {
    EXPECT_EQ(CookAt(cook).companion->Path(), meant);
  }
}

TEST_F(ContentTest, ATemplatesOwnNameMeansItsInstanceButAnOverridesDoesNot) {
  WriteContent("cook.template.yaml", "name: cook\nchildren: [{name: hand, Cook: {friend: cook}}]");
  LoadScene(R"(
- {name: cook}
- {name: renamed, template: cook}
- {name: changed, template: cook, overrides: {hand: {Cook: {friend: cook}}}})");

  // A real object called cook stands in the scene, yet the name written inside the template means
  // the instance, whatever it is called now. The same word in the override belongs to the scene
  // and finds the real one.
  EXPECT_EQ(CookAt("renamed/hand").companion->Path(), "renamed");
  EXPECT_EQ(CookAt("changed/hand").companion->Path(), "cook");
}

TEST_F(ContentTest, FilesAreNamedFromWhereTheValueIsWritten) {
  WriteContent("helper.template.yaml", "name: outer");
  WriteContent("kitchen/helper.template.yaml", "name: inner");
  WriteContent("kitchen/staff/cook.template.yaml", "name: cook\nCook: {helper: helper}");
  LoadScene(R"(
- {name: plain, template: kitchen/staff/cook, Cook: {count: 1}}
- {name: changed, template: kitchen/staff/cook, Cook: {helper: helper}})");

  // The template lies in kitchen/staff, so its helper is sought from there outwards and
  // kitchen/helper is met first. Adding count in the scene leaves that choice alone, but a helper
  // written in the scene is sought from the scene's place.
  EXPECT_EQ(CookAt("plain").helper->Name(), "inner");
  EXPECT_EQ(CookAt("changed").helper->Name(), "outer");
}

TEST_F(ContentTest, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
  LoadScene(R"(
- {name: table}
- name: cook
  Cook:
    count: 3
    friend: table
    hat: hat
    dishes: [{taste: Salty, plate: hat}]
    done: {calls: [{on: ., do: Count}, {on: hat, do: SwitchOff}]}
  children: [{name: hat, Sprite: }])");

  const Object& copy = Spawn(World::Get("cook"));
  const Cook& cook = copy.Get<Cook>();
  // Raising the copy's event counts its own cook from 3 to 4 and switches off its own hat. The
  // original's 3 and its lit hat show that the commands were bound anew.
  cook.done.Raise();

  EXPECT_EQ(cook.companion, Handle(World::Get("table")));
  EXPECT_EQ(&cook.hat->Self(), &copy.Child("hat"));
  EXPECT_EQ(cook.dishes.at(0).plate, Handle(copy.Child("hat")));
  EXPECT_EQ(cook.dishes.at(0).taste, Taste::Salty);
  EXPECT_EQ(std::pair(cook.count, copy.Child("hat").IsOn()), std::pair(4, false));
  EXPECT_EQ(std::pair(CookAt("cook").count, World::Get("cook").Child("hat").IsOn()), std::pair(3, true));
}

TEST_F(ContentTest, AliasesRepeatAndMergeValues) {
  LoadScene("- {name: a, Sprite: &look {order: 2, flipX: true}}\n- {name: b, Sprite: {<<: *look, order: 5}}");

  // Keys written beside the merge win over merged ones: order is 5 and not 2, while the flip comes
  // from the alias.
  EXPECT_EQ(World::Get("b").Get<Sprite>().Order(), 5);
  EXPECT_TRUE(World::Get("b").Get<Sprite>().IsFlippedX());
}

TEST_F(ContentTest, AFaultNamesItsFileAndLine) {
  WriteContent("loop.template.yaml", "name: loop\nchildren: [{template: loop}]");
  WriteContent("own.template.yaml", "name: own\nCook: {helper: own}");
  for (const auto& [line, fault] : {
           std::pair{"Oven: {}", "no component \"Oven\""},
           {"Cook: {cuont: 1}", "no field \"cuont\"; the fields are: enabled, count"},
           {"Cook: {count: 1.5}", "not a whole number"},
           {"Cook: {friend: nobody}", "no object \"nobody\""},
           {"Cook: {hat: .}", "has no Sprite"},
           {"Cook: {dishes: [{}]}", "needs \"taste\""},
           {"Cook: {dishes: [{taste: Sour}]}", "not one of: Sweet Salty"},
           {"Cook: {done: {calls: [{on: ., do: Fly}]}}", "command \"Fly\""},
           {"Sprite: {picture: art/nothing}", "no picture \"art/nothing\""},
           {"Sprite: {picture: props/art/clouds}", "is a sheet"},
           {"Sprite: {layer: Attic}", "layer"},
           {"at: [1, 2, 3]", "[x, y]"},
           {"turn: nan", "not a number"},
           {"position: 1", "has no \"position\""},
           {"name: again", "written twice"},
           {"template: nothing", "no file \"nothing\""},
           {"overrides: {leg: {}}", "no child \"leg\""},
           {"children: [{at: 1}]", "needs \"name\""},
           {"at: a: b", ""},
       }) {
    // The prefix puts each faulty key on the second line, hence the ":2: " in every expected
    // message.
    EXPECT_THAT(FaultOf(std::string("- name: a\n  ") + line),
                AllOf(HasSubstr("Test.scene.yaml:2: "), HasSubstr(fault)));
  }
  EXPECT_THAT(FaultOf("- template: loop"), HasSubstr("loop.template.yaml:2: the template loop contains itself"));
  EXPECT_THAT(FaultOf("- template: own"), HasSubstr("own.template.yaml:1: the template names itself"));
}

TEST_F(ContentTest, TheCheckFindsFaultsInUnusedFilesAndSparesPartsThatASceneCompletes) {
  // The game's own content is needed because bad.animator.yaml takes its clips from cast/cast.
  options.content = {GameContent()};
  WriteContent("part.template.yaml", "name: part\nCook: {friend: table}");
  WriteContent("unused.template.yaml", "name: unused\nCook: {friend: table}");
  WriteContent("bad.clips.yaml", "clips: {wave: {length: 1, lop: true}}");
  WriteContent("bad.animator.yaml", "clips: [cast/cast]\nstates: {Idle: {clip: nothing}}");
  // Both part and unused refer to a table they do not contain. This scene places part beside one,
  // which completes it; unused appears in no scene and is reported.
  LoadScene("[{name: table}, {template: part}]");

  EXPECT_THAT(Content::FindFaults(),
              AllOf(Contains(HasSubstr("unused.template.yaml:2")), Contains(HasSubstr("bad.clips.yaml:1")),
                    Contains(HasSubstr("bad.animator.yaml:2")), Not(Contains(HasSubstr("part.template")))));
}

// A bracket left open is found only where the next line fails to continue it, and the scene that stops there leaves
// the parts after it unplaced, so that they fail alone.
TEST_F(ContentTest, ABracketLeftOpenIsOneFaultWhereItOpens) {
  options.content.clear();
  WriteContent("setting.template.yaml", "name: setting\nCook:\n  dishes: [{taste: Sweet}\n  count: 2\n");
  WriteContent("part.template.yaml", "name: part\nCook: {friend: table}");
  WriteContent("Yard.scene.yaml", "- {template: setting}\n- {name: table}\n- {template: part}");
  WriteContent("Map.scene.yaml", "- {name: a, Cook: {dishes: {taste: Sweet}\n");
  Restart();

  // The match demands exactly these two faults. Yard stops at the broken setting before it places
  // the table, and part must not be reported as a result.
  EXPECT_THAT(Content::FindFaults(),
              testing::UnorderedElementsAre(HasSubstr("setting.template.yaml:3: the [ on this line is not closed"),
                                            HasSubstr("Map.scene.yaml:1: the { on this line is not closed")));
}

TEST_F(ContentTest, PicturesAndTemplatesLeaveWithTheirScene) {
  WriteContent("Empty.scene.yaml", "");
  WriteContent("helper.template.yaml", "name: helper\nSprite: {picture: props/art/coin}");
  LoadScene("- {name: cook, Cook: {helper: helper, pictures: props/art/clouds}}");
  EXPECT_GT(CookAt("cook").pictures.size(), 1u);
  // The extra one is the coin of the helper template: a template that a field refers to keeps its
  // pictures loaded even though it was never spawned.
  EXPECT_EQ(Content::PicturesInUse().size(), CookAt("cook").pictures.size() + 1);

  World::LoadNow("empty");
  EXPECT_THAT(Content::PicturesInUse(), IsEmpty());
}

TEST_F(ContentTest, AllResourceFoldersFormOneTree) {
  WriteContent("a/resources/Kitchen/cook.template.yaml", "name: cook");
  WriteContent("b/resources/Kitchen/menu.json", "{}");
  WriteContent("b/resources/Kitchen/dish.yaml", "taste: Salty");
  WriteContent("Kitchen/hidden.json", "{}");
  Restart();

  EXPECT_EQ(Resources::LoadTemplate("Kitchen/cook")->Name(), "cook");
  EXPECT_EQ(Resources::LoadText("Kitchen/menu"), "{}");
  EXPECT_EQ(Resources::LoadRecord<Dish>("Kitchen/dish")->taste, Taste::Salty);
  // The file exists, but its Kitchen folder is not under a resources folder, so it cannot be
  // loaded by name.
  EXPECT_FALSE(Resources::LoadText("Kitchen/hidden"));
  EXPECT_FALSE(Resources::LoadTemplate("Kitchen/nobody"));
  EXPECT_THAT(Resources::LoadSounds("Sounds"), Contains(Resources::LoadSound("Sounds/tone")));
  EXPECT_THAT(Resources::LoadSounds("Sounds/MultiLanguage"), IsEmpty());
}

TEST_F(ContentTest, ASoundThatCannotBePlayedCostsOnlyItself) {
  WriteContent("resources/Sounds/broken.ogg", "OggS, but cut short");
  Restart();
  int reports = 0;
  Log::Watch([&](Log::Level level, std::string_view line) {
    reports += level == Log::Level::Error && line.find("broken.ogg:1:") != line.npos;
  });
  ExpectError("broken.ogg:1:");

  EXPECT_EQ(Resources::LoadSounds("Sounds").size(), 2u);
  EXPECT_FALSE(Resources::LoadSound("Sounds/broken"));
  EXPECT_TRUE(Resources::LoadSound("Sounds/tone"));
  // The broken sound was asked for twice, once with its folder and once by name, but is reported a
  // single time.
  EXPECT_EQ(reports, 1);
  // The watcher holds a reference to the local count, so it has to be removed before the test
  // returns.
  Log::Watch(nullptr);
  EXPECT_THAT(Content::FindFaults(), Contains(HasSubstr("broken.ogg:1:")));
}

}  // namespace
