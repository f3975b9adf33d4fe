/*
 * Tests how described types are filled from YAML and JSON. Wagon and Convoy list their fields for
 * the readers, and ContentFiles gives each test a folder of files and a library that reads them.
 * The error tests pair a text with a part of the message it must raise; the others check merging,
 * templates with overrides, and JSON that is written and read back.
 */
#include "engine/content/content.hpp"

#include "engine/content/json.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "engine/platform/files.hpp"
#include "support/test_run.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

using testing::HasSubstr;

// Rear is 4 and not 1, so the JSON test can tell that an enum is written by its value and not by
// its position.
NAMED_ENUM(Drive, Front, Rear = 4);

struct Tyre {
    float Grip = 1.0f;
    bool IsFlat = false;
    FIELDS(Grip, IsFlat)
};

struct Wagon {
    std::string Name;
    // YAML names this field Seats, without the underscore, while JSON keeps _seats.
    int _seats = 2;
    Drive Axle{};
    Tyre Spare;
    std::vector<Tyre> Tyres;
    FIELDS(Name, _seats, Axle, Spare, Tyres)
};

struct Convoy : Wagon {
    Vec3 Place;
    Asset<Convoy> Follower;
    OrderedMap<int, Tyre> SpareBySeat;
    FIELDS_AFTER(Wagon, Place, Follower, SpareBySeat)
};

/// A content folder of its own.
class ContentFiles : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view yaml) { ReplaceFile(Folder.Path() / name, yaml); }

    TemporaryFolder Folder;
    // Declared after Folder, whose path it needs; the static Content::Load calls in the tests read
    // from it.
    Content Library{Folder.Path()};
};

TEST_F(ContentFiles, AMistakeNamesItsFileLineAndField) {
    Write("base.yaml", "Name: Old\n\nSeats: many");
    const std::pair<const char*, const char*> cases[] = {
        {"Name: A\nWheels: 4", "a.yaml:2: Wheels: unknown field"},
        {"Name: A\nSeats: 2.5", "a.yaml:2: Seats: "},
        {"Seats: 99999999999", "a.yaml:1: Seats: "},
        {"Tyres:\n  - Grip: 1\n  - Grip: 1,5", "a.yaml:3: Grip: "},
        {"Spare: {Grip: nan}", "a.yaml:1: Grip: "},
        {"Spare: {IsFlat: yes}", "a.yaml:1: IsFlat: expected true or false"},
        {"Axle: Middle", "a.yaml:1: Axle: 'Middle' is not one of Front, Rear"},
        {"Place: [1, 2]", "a.yaml:1: Place: "},
        {"Tyres: 4", "a.yaml:1: Tyres: expected a list"},
        {"Name: #FF0000", "a.yaml:1: Name: expected a value"},
        {"Name: A\nName: B", "a.yaml:2: Name: written twice"},
        {"SpareBySeat:\n  1: {}\n  2: {}\n  01: {}", "a.yaml:4: 01: The table already has the key 1."},
        {"Name: A\nTyres: [}", "a.yaml:2: "},
        {"\nFollower: gone.yaml", "a.yaml:2: Follower: there is no file 'gone.yaml'"},
        {"Follower: a.yaml", "a.yaml:1: Follower: 'a.yaml' needs itself"},
        {"Use: a.yaml", "a.yaml:1: Use: a file uses itself"},
        {"Use: base.yaml", "base.yaml:3: Seats: "},
    };
    for (const auto& [yaml, message] : cases) {
        Write("a.yaml", yaml);
        // a.yaml is rewritten for each case, so the text read for the case before must not be used
        // again.
        Library.ForgetDocuments();
        EXPECT_THAT([] { Content::Load<Convoy>("a.yaml"); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)))
            << yaml;
    }
}

TEST_F(ContentFiles, UseMergesRecordsReplacesListsAndLeavesItsBaseAlone) {
    Write("base.yaml", "{Name: Base, Seats: 4, Spare: {Grip: 3}, Tyres: [{Grip: 1}, {Grip: 2}]}");
    Write("a.yaml", "{Use: base.yaml, Name: A, Spare: {IsFlat: true}, Tyres: [{Grip: 7}], Follower: base.yaml}");
    const Convoy& convoy = *Content::Load<Convoy>("a.yaml");
    EXPECT_EQ(convoy.Name + convoy.Follower->Name, "ABase");
    EXPECT_EQ(convoy._seats, 4);
    // Grip 3 comes from the base and IsFlat from a.yaml, so the record was merged field by field,
    // while the base loaded by itself stays as written.
    EXPECT_TRUE(convoy.Spare.Grip == 3.0f && convoy.Spare.IsFlat && !convoy.Follower->Spare.IsFlat);
    EXPECT_EQ(convoy.Tyres.size(), 1u);
    EXPECT_EQ(convoy.Follower, Content::Load<Convoy>("base.yaml"));
}

TEST(Templates, AnEmbeddedOneTakesOverridesAndKeepsItsOwnReferences) {
    TestRun run;
    const std::string door = run.DataFolder() / "door.yaml";
    ReplaceFile(door, R"({Name: Door, Rigidbody: {}, Children: [
        {Name: Knob, Rigidbody: {}, SphereCollider: {Radius: 2, IsTrigger: true}, Joint: {ConnectedBody: Door}}]})");
    // Doubled braces are literal ones to fmt, and {0} takes the path of the door file.
    const SceneObject& hall = run.Place(fmt::format(R"(
Children:
  - {{Use: {0}, Override: {{Knob: {{SphereCollider: {{Radius: 5}}}}}}, Children: [{{Name: Sign}}]}}
  - {{Use: {0}}})",
                                                    door));
    const auto knobs = hall.FindAllInChildren<SphereCollider>();
    ASSERT_EQ(knobs.size(), 2u);
    // The override sets the first knob's radius to 5 but leaves IsTrigger as the template has it;
    // the second door has no override and keeps 2.
    EXPECT_TRUE(knobs[0]->Radius == 5.0f && knobs[0]->IsTrigger() && knobs[1]->Radius == 2.0f);
    EXPECT_EQ(hall.Child(0).Child(1).Name, "Sign");
    // Both doors carry the same name, so the second knob's joint must find the Door of its own
    // copy and not the first one in the hall.
    EXPECT_EQ(&knobs[1]->Owner().GetComponent<Joint>().ConnectedBody()->Owner(), &hall.Child(1));

    const std::pair<std::string, const char*> mistakes[] = {
        {"Name: A\nRigidbdy: {}", ":2: Rigidbdy: "},
        {"Joint: {ConnectedBody: Nobody}", ":1: ConnectedBody: there is no object 'Nobody'"},
        {"Name: A\nJoint: {ConnectedBody: .}", ":2: ConnectedBody: 'A' has no Engine.Rigidbody"},
        {"Rigidbody: {Mass: 0}", ":1: Rigidbody: "},
        {"Layer: Sky", ":1: Layer: "},
        {"Use: " + door + "\nOverride: {Bell: {Active: false}}", ":2: Bell: "},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { run.Place(mistake.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

TEST(Json, WritesOneLineInDeclaredOrderAndReadsOverWhatIsThere) {
    Wagon wagon{"\"Ü\"\n", 3, Drive::Rear, {0.1f, true}, {{2.0f, false}}};
    const std::string text = WriteJson(&wagon, TypeOf<Wagon>());
    EXPECT_EQ(text, R"({"Name":"\"Ü\"\n","_seats":3,"Axle":4,"Spare":{"Grip":0.1,"IsFlat":true},)"
                    R"("Tyres":[{"Grip":2.0,"IsFlat":false}]})");
    Wagon copy;
    ReadJson(text, &copy, TypeOf<Wagon>());
    EXPECT_EQ(WriteJson(&copy, TypeOf<Wagon>()), text);

    // Reading over a filled record: the empty list clears the tyres, the unknown Wings is passed
    // over, and IsFlat and _seats, which the text leaves out, keep their values.
    ReadJson(R"({"Tyres":[],"Wings":2,"Spare":{"Grip":5}})", &copy, TypeOf<Wagon>());
    EXPECT_TRUE(copy.Tyres.empty() && copy.Spare.Grip == 5.0f && copy.Spare.IsFlat && copy._seats == 3);
}

TEST(Json, RefusesWhatIsNotOfTheRecordsShape) {
    // Among these, 4294967298 is 2^32 + 2 and would pass as 2 seats if cut to 32 bits, 1e60 is
    // beyond the range of a float, and the 100,000 open brackets call for a reader that withstands
    // deep nesting.
    const std::string texts[] = {"",
                                 "[]",
                                 "{} {}",
                                 R"({"Name":"cut)",
                                 R"({"Name":null})",
                                 R"({"_seats":"2"})",
                                 R"({"_seats":1.5})",
                                 R"({"_seats":4294967298})",
                                 R"({"Axle":"Rear"})",
                                 R"({"Spare":{"Grip":1e60}})",
                                 R"({"Tyres":[1]})",
                                 std::string(100'000, '[')};
    for (const std::string& text : texts) {
        Wagon wagon;
        EXPECT_ANY_THROW(ReadJson(text, &wagon, TypeOf<Wagon>())) << text.substr(0, 40);
    }
}

} // namespace
} // namespace Testing
