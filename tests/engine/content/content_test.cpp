/*
 * Checks how written content becomes objects, assets and plain values: templates with parameters
 * and overrides, grids, assets gathered from a folder of files, and mistakes told with their file
 * and line. The ContentFormat tests share a fixture that adds files under kitchen/ by
 * Content::AddFile; a test adds or replaces more and then loads them through Content, LoadObjects
 * or Scenes. The ContentValues tests need no files: they parse nodes directly and hold the result
 * against Bundle's JSON parser or std::from_chars, down to the bits.
 */
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <random>

#include "engine/content/merge.h"
#include "engine/content/register.h"
#include "engine/core/bundle.h"
#include "engine/core/format.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

// Content writes these names as they stand here, and the message about a wrong one lists them.
enum class Topping { Nuts, Cream };

struct CakeRecipe : Asset {
    int eggs = 0;
    Topping topping = Topping::Nuts;
    OptionalRef<CakeRecipe> side;
    // The order here is the order in which a message about an unknown key lists the fields.
    FIELDS(eggs, topping, side)
};
REGISTER(CakeRecipe)

struct Oven : Component {
    std::string label;
    int heat = 0;
    // A plain Ref has to be set, and an Oven without a door is a content error. The OptionalRef
    // below may be left out.
    Ref<Entity> door;
    OptionalRef<CakeRecipe> recipe;
    std::vector<Ref<Entity>> trays;
    Calls onDone;
    FIELDS(label, heat, door, recipe, trays, onDone)

    Oven() { ++made; }
    // Counts over the whole run of the program, so a test has to compare it with an earlier
    // reading and not with a fixed number.
    static inline int made = 0;

    // Adds to the heat and does not set it, so a call with 5 on a heat of 100 leaves 105.
    void Heat(int degrees) { heat += degrees; }
    // What is thrown here reaches the designer as a ContentError that has the file and line in
    // front of the text.
    void Validate() const override {
        if (heat < 0) {
            throw std::invalid_argument("too cold");
        }
    }
};
REGISTER(Oven, &Oven::Heat)

struct Showroom : Asset {
    // Holds references to templates that are built when followed, so loading a Showroom builds
    // none of its models.
    std::vector<TemplateRef> models;
    FIELDS(models)
};
REGISTER(Showroom)

class ContentFormat : public EngineTest {
protected:
    ContentFormat() {
        // The door is found by its name although it lies one level down, under Front. Door and
        // Knob have nothing after their colons and are still objects.
        Content::AddFile("kitchen/oven", R"(
name: Oven
params: {brand: Plain, heat: 100}
Oven: {label: $brand oven, heat: $heat, door: Door}
children:
  Front:
    children: {Door: , Knob: }
)");
        // sponge names torte as its side while torte extends sponge, so the two entries need each
        // other and neither can simply be finished first.
        Content::AddFile("kitchen/cakes", R"(
asset: CakeRecipe
assets:
  sponge: {eggs: 3, side: torte}
  torte: {extends: sponge, topping: Cream}
)");
    }
};

TEST_F(ContentFormat, TemplatesTakeParametersAndOverridesAndKeepTheirReferencesApart) {
    // `Tray *` picks up both trays that `repeat` makes, with $i as 0 and 1. `set` reaches into the
    // template by name, to move its Door and to take out its Knob.
    LoadObjects(R"(
Left:
  template: kitchen/oven
  with: {brand: Fancy}
  Oven: {recipe: kitchen/cakes/sponge, trays: Tray *, onDone: {on: Right, call: Heat, with: 5}}
  children: {Tray $i: {repeat: 2, position: [$i, 0, 0]}}
  set: {Door: {position: [0, 1, 0]}, Knob: remove}
Right: {template: kitchen/oven, Oven: {recipe: {eggs: 9}}}
)");
    const Ref<Oven> left = Named("Left")->Get<Oven>();
    const Ref<Oven> right = Named("Right")->Get<Oven>();
    EXPECT_EQ(left->label, "Fancy oven");
    EXPECT_EQ(left->door->Position().y, 1);
    // Both copies hold a Door, and each oven has to get the one of its own copy.
    EXPECT_EQ(right->door->Path(), "Right/Front/Door");
    EXPECT_FALSE(Named("Left")->Find("Knob"));
    ASSERT_EQ(left->trays.size(), 2U);
    EXPECT_EQ(left->trays[1]->Position().x, 1);
    EXPECT_EQ(left->recipe->side, Content::Load<CakeRecipe>("kitchen/cakes/torte"));
    EXPECT_EQ(left->recipe->side->eggs, 3);
    EXPECT_EQ(right->recipe->eggs, 9);
    // Calls Heat with 5 on Right, whose heat is still the template's default of 100.
    left->onDone.Invoke();
    EXPECT_EQ(right->heat, 105);
}

TEST_F(ContentFormat, ATemplatePlacedAgainIsTheSameUntilItsFileChanges) {
    const char* const objects = R"(
First: {template: kitchen/oven, Oven: {heat: 5}}
Second: {template: kitchen/oven, set: {Knob: remove}}
)";
    LoadObjects(objects);
    // The two placements change the same template in different ways, and neither change may show
    // in the other one.
    EXPECT_EQ(Named("First")->Get<Oven>()->heat, 5);
    EXPECT_EQ(Named("Second")->Get<Oven>()->heat, 100);
    EXPECT_TRUE(Named("First")->Find("Knob"));
    EXPECT_FALSE(Named("Second")->Find("Knob"));

    Content::AddFile("kitchen/oven", R"(
name: Oven
params: {brand: New, heat: 100}
Oven: {label: $brand oven, heat: $heat, door: Door}
children: {Door: , Knob: }
)");
    LoadObjects(objects);
    // The replaced file has to be read afresh: its brand is another, and its Door lies directly
    // under the root, no longer under Front.
    EXPECT_EQ(Named("Second")->Get<Oven>()->label, "New oven");
    EXPECT_EQ(Named("First")->Get<Oven>()->door->Path(), "First/Door");
}

TEST_F(ContentFormat, AGridIsCentredAndUsesTheLegendOfItsBase) {
    Content::AddFile("kitchen/base", R"(
params: {brand: Base}
legend: {o: {name: Stove, template: kitchen/oven, with: {brand: $brand}, position: [0, 1, 0]}}
objects: {Floor: {scale: [$gridWidth, 1, $gridDepth]}}
)");
    Content::AddFile(
        "kitchen/map",
        "scene: Map\nextends: kitchen/base\nparams: {brand: Map}\ngrid: |\n  o..\n  ..o");
    Scenes::Load("Map");
    Step();
    // The grid has 3 columns and 2 rows, and the Floor's 6 by 4 makes a cell 2 wide. Centred, the
    // columns lie at x -2, 0 and 2 and the rows at z 1 and -1, the first row at the greater z. The
    // y of 1 comes from the legend.
    EXPECT_EQ(Named("Stove 0")->Position(), Vec3(-2, 1, 1));
    EXPECT_EQ(Named("Stove 1")->Position(), Vec3(2, 1, -1));
    // The legend is written in the base, yet its $brand takes the value of the map that extends
    // it.
    EXPECT_EQ(Named("Stove 1")->Get<Oven>()->label, "Map oven");
    EXPECT_EQ(Named("Floor")->LocalScale(), Vec3(6, 1, 4));
}

TEST_F(ContentFormat, EveryMistakeIsReportedWithItsFileAndLine) {
    // `door: .` points at the object itself. It fills the field that must be set, so that the
    // mistake under test is the one reported. An empty message accepts any text after the
    // position.
    const std::pair<const char*, const char*> mistakes[] = {
        {"Stove: {}", "unknown class 'Stove'"},
        {"Oven: {door: ., colour: red}", "unknown key 'colour'; there are: label heat door"},
        {"Oven: {door: Hatch}", "no object or template 'Hatch'"},
        {"Oven: {}", "'door' is not set"},
        {"Oven: {door: ., heat: warm}", "expected a whole number"},
        {"Oven: {door: ., heat: -1}", "too cold"},
        {"Oven: {door: ., recipe: kitchen/cakes/pie}", "no asset 'kitchen/cakes/pie'"},
        {"Oven: {door: ., recipe: {topping: Jam}}", "not one of: Nuts, Cream"},
        {"Oven: {door: ., onDone: Cool}", "action 'Cool'"},
        {"Oven: {door: D}\nchildren: {A: {children: {D: }}, B: {children: {D: }}}",
         "more than one"},
        {"Oven: {door: ., label: $brand}", "no parameter 'brand'"},
        {"layer: Attic", "does not list 'Attic'"},
        {"set: {Ghost: {}}", "no object called 'Ghost'"},
        {"name: Again", "written twice"},
        {"tags: [a}", ""},
    };
    for (int number = 0; const auto& [line, message] : mistakes) {
        const std::string path = "bad" + std::to_string(++number);
        Content::AddFile(path, std::string("name: Bad\n") + line);
        EXPECT_THAT([&] { Content::Template(path); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(testing::StartsWith(path + ".yaml:2: "), HasSubstr(message))));
    }
}

TEST_F(ContentFormat, AListOfTemplatesBuildsEachOnlyWhenFollowedAndRefusesAMisspeltOne) {
    Content::AddFile("kitchen/showroom", "asset: Showroom\nmodels: [kitchen/oven, kitchen/oven]");
    const int before = Oven::made;
    const Ref<Showroom> showroom = Content::Load<Showroom>("kitchen/showroom");
    EXPECT_EQ(Oven::made, before);
    // Turning the reference into an entity is what builds the template. The second entry names the
    // same one and gets the same entity, so one Oven is made in all.
    const Ref<Entity> first = showroom->models[0];
    EXPECT_EQ(first->Get<Oven>()->label, "Plain oven");
    EXPECT_EQ(showroom->models[1].Get(), first);
    EXPECT_EQ(Oven::made, before + 1);

    // A wrong name is found when the list is loaded, although none of its templates has been
    // followed.
    Content::AddFile("kitchen/misspelt", "asset: Showroom\nmodels: [kitchen/oven, kitchen/ovne]");
    EXPECT_THAT(
        [] { Content::Load<Showroom>("kitchen/misspelt"); },
        testing::ThrowsMessage<ContentError>(AllOf(testing::StartsWith("kitchen/misspelt.yaml:2: "),
                                                   HasSubstr("no template 'kitchen/ovne'"))));
}

TEST_F(ContentFormat, AFileOfAssetsTakesAnEntryFromEachFileOfAFolder) {
    Content::AddFile("bakers/ann", "name: Ann\ntables: {cake: {eggs: 2}, pie: {eggs: 5}}\n");
    Content::AddFile("bakers/bob", "name: Bob\ntables: {cake: {eggs: 4}}\n");
    Content::AddFile("bakers/cid", "name: Cid\n");
    Content::AddFile("bakers/dan", "name: Dan\ntables:\n  cake: {eggs: lots}\n");
    Content::AddFile("kitchen/favourites", R"(
asset: CakeRecipe
assets:
  base: {eggs: 1}
  bob: {eggs: 7}
each:
  - {for: bakers, take: cake}
  - {for: bakers, take: pie, as: '{0}_pie'}
  - {for: bakers, is: {extends: base, topping: Cream}}
)");
    const auto eggs = [](std::string_view name) {
        return Content::Load<CakeRecipe>(Format("kitchen/favourites/{0}", name))->eggs;
    };
    // What is written under `assets` comes first, then each way in its order.
    EXPECT_EQ(eggs("ann"), 2);
    EXPECT_EQ(eggs("ann_pie"), 5);
    // bob is written under `assets` with 7, which wins over the 4 in his own file.
    EXPECT_EQ(eggs("bob"), 7);
    // cid has no tables, so the first two ways pass him by and the third makes him from its body,
    // with the eggs of base.
    EXPECT_EQ(eggs("cid"), 1);
    EXPECT_EQ(Content::Load<CakeRecipe>("kitchen/favourites/cid")->topping, Topping::Cream);
    EXPECT_FALSE(Content::Exists("kitchen/favourites/cid_pie"));
    EXPECT_FALSE(Content::Exists("kitchen/favourites/bakers/ann"));
    // dan is listed in spite of his wrong value, since that comes to light when the entry itself
    // is loaded.
    EXPECT_THAT(Content::List("kitchen/favourites"),
                testing::ElementsAre("kitchen/favourites/ann", "kitchen/favourites/ann_pie",
                                     "kitchen/favourites/base", "kitchen/favourites/bob",
                                     "kitchen/favourites/cid", "kitchen/favourites/dan"));
    // A mistake is told where the entry is written, and the baker is still a template.
    EXPECT_THAT([&] { eggs("dan"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("bakers/dan.yaml:3: ")));
    EXPECT_TRUE(Content::Template("bakers/ann"));

    // With both, what a file's `tables` hold is laid over the body, which serves a file without.
    Content::AddFile("kitchen/specials", R"(
asset: CakeRecipe
assets:
  base: {eggs: 1}
each: {for: bakers, take: pie, is: {extends: base, topping: Cream}}
)");
    const Ref<CakeRecipe> ann = Content::Load<CakeRecipe>("kitchen/specials/ann");
    // The pie's 5 replaces the 1 from base and the topping of the body stays. bob has no pie and
    // gets the body as it is.
    EXPECT_EQ(ann->eggs, 5);
    EXPECT_EQ(ann->topping, Topping::Cream);
    EXPECT_EQ(Content::Load<CakeRecipe>("kitchen/specials/bob")->eggs, 1);

    // A list takes them after its own items: first those that `order` names, then the rest by
    // name.
    Content::AddFile("kitchen/menu", R"(data:
  dishes: [{eggs: 0}]
each: {for: bakers, take: cake, into: data/dishes, order: [dan, bob]}
)");
    std::vector<std::string> dishes;
    // Data has no types to check, so dan's `lots` comes through as text. The list's own 0 is
    // first, then dan and bob as ordered, then ann; cid has no cake and adds nothing.
    for (const Node& dish : Content::Data("kitchen/menu")["dishes"].List()) {
        dishes.push_back(dish["eggs"].Text());
    }
    EXPECT_THAT(dishes, testing::ElementsAre("0", "lots", "4", "2"));
    Content::AddFile("kitchen/misordered",
                     "data: {}\neach: {for: bakers, take: cake, "
                     "into: data/dishes, order: [eve]}\n");
    // This has to come before bakers/eve is added below, as it counts on there being no such file.
    EXPECT_THAT([] { Content::Data("kitchen/misordered"); },
                testing::ThrowsMessage<ContentError>(
                    testing::StartsWith("kitchen/misordered.yaml:2: there is no file bakers/eve")));

    // A member of `tables` that no file takes is a mistake, as a misspelt key is anywhere else.
    Content::AddFile("bakers/eve", "name: Eve\ntables:\n  cake: {eggs: 1}\n  pei: {eggs: 2}\n");
    // eve's cake is taken by the files above, which leaves pei as the one to report. Check hands
    // back a list of messages and does not throw, and other files may have theirs in it.
    EXPECT_THAT(Content::Check(),
                testing::Contains("bakers/eve.yaml:4: no file takes 'pei' of these tables"));
}

// A designer who misspells several keys learns of them all from one load, in the order of the
// lines.
TEST_F(ContentFormat, EveryUnknownKeyOfALoadIsToldAtOnceInLineOrder) {
    Content::AddFile("kitchen/side", "asset: CakeRecipe\neggs: 1\ntoping: Cream\n");
    Content::AddFile("kitchen/typos", R"(asset: CakeRecipe
eg: 2
side: kitchen/side
topping: Cream
egs: 3
)");
    // Loading typos also loads the side that it names, and one exception carries the mistakes of
    // both files. StrEq holds the whole text to this order, with nothing before or after it.
    EXPECT_THAT([] { Content::LoadAsset("kitchen/typos"); },
                testing::ThrowsMessage<ContentError>(testing::StrEq(
                    "kitchen/side.yaml:3: unknown key 'toping'; there are: eggs topping side\n"
                    "kitchen/typos.yaml:2: unknown key 'eg'; there are: eggs topping side\n"
                    "kitchen/typos.yaml:5: unknown key 'egs'; there are: eggs topping side")));

    // And so are those of the components of one object, with any other mistake after them.
    Content::AddFile("kitchen/stoves", R"(name: Stoves
children:
  A: {Oven: {door: ., colur: red}}
  B: {Oven: {door: ., lable: x, heat: warm}}
)");
    // The wrong value of heat comes last, although it stands on the same line as the misspelt key.
    EXPECT_THAT([] { Content::Template("kitchen/stoves"); },
                testing::ThrowsMessage<ContentError>(
                    AllOf(testing::StartsWith("kitchen/stoves.yaml:3: unknown key 'colur'"),
                          HasSubstr("\nkitchen/stoves.yaml:4: unknown key 'lable'"),
                          HasSubstr("\nkitchen/stoves.yaml:4: expected a whole number"))));
}

TEST_F(ContentFormat, AResourceNameCannotLeadOutOfItsFolder) {
    // Capitals inside a word become underscores with small letters, as spaces do, and a slash
    // still parts the folders.
    EXPECT_EQ(Resources::PathOf("Increment Tables/ExpToLevelTable"),
              "resources/increment_tables/exp_to_level_table");
    // The fixture has added kitchen/oven, so a name that got out of resources/ would find it.
    EXPECT_FALSE(Resources::Template("../kitchen/oven"));
}

TEST(ContentValues, APlainValueMeansWhatJsonMakesOfIt) {
    // Words and short whole numbers are read without the JSON parser: each must come out as it
    // would from it, and what it refuses stays a text.
    for (const char* text : {"true",
                             "false",
                             "null",
                             "nullish",
                             "Truth",
                             "hello world",
                             "x1",
                             "0",
                             "7",
                             "-12",
                             "-0",
                             "007",
                             "1.5",
                             "-2.5e3",
                             "1e5",
                             "123456789012345",
                             "1234567890123456789",
                             "99999999999999999999",
                             "12abc",
                             "0x10"}) {
        SCOPED_TRACE(text);
        const std::optional<Bundle> json = Bundle::Parse(text);
        // What JSON refuses is expected as text: 007 and 0x10 stay words, while -12 and 1e5 become
        // numbers.
        const Bundle expected = json ? *json : Bundle(text);
        EXPECT_EQ(Node::Parse(Format("value: {0}", text), "values")["value"].ToBundle(), expected);
    }
    // Quotes keep digits a text, where a bare 12 would be a number.
    EXPECT_EQ(Node::Parse("value: '12'", "values")["value"].ToBundle(), Bundle("12"));
}

/// What the standard's parser makes of a text, or nothing where it does not take it all.
template <class Number>
std::optional<Number> Standard(const std::string& text) {
    Number number{};
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that it cannot use and still reports success, so
    // 12abc would pass as 12 without the check on where it stopped.
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size()
               ? std::optional(number)
               : std::nullopt;
}

template <class Number>
std::optional<Number> Read(const std::string& text) {
    // A refusal becomes an empty result, so that it can be compared with a refusal by the
    // standard's parser.
    try {
        // Each width goes through its own call, because a float read as a double and then narrowed
        // would be rounded twice.
        return std::is_same_v<Number, float>
                   ? Number(Node::Parse("value: " + text, "values")["value"].Float())
                   : Number(Node::Parse("value: " + text, "values")["value"].Double());
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

template <class Number>
void ExpectTheStandardsNumber(const std::string& text) {
    SCOPED_TRACE(text);
    const std::optional<Number> expected = Standard<Number>(text);
    const std::optional<Number> read = Read<Number>(text);
    // Both have to accept the text or both refuse it. The assertion also leaves the function
    // before an empty result is read below.
    ASSERT_EQ(read.has_value(), expected.has_value());
    if (expected) {
        // The very same bits: a number one step off would change how a seed plays.
        using Bits = std::conditional_t<sizeof(Number) == 4, std::uint32_t, std::uint64_t>;
        // Comparing bits tells -0 from 0 and lets a nan match itself, neither of which == on the
        // numbers would do.
        EXPECT_EQ(std::bit_cast<Bits>(*read), std::bit_cast<Bits>(*expected));
    }
}

TEST(ContentValues, ANumberIsReadToTheVeryBitsThatTheStandardsParserGives) {
    // Plain decimals are read by a short way of their own; every other spelling by the standard's.
    for (const char* text :
         {"0", "-0", "0.0", "-0.0", "5.", ".5", "-.5", "007.250", "0.1", "0.3", "2.675", "-2.675",
          "16777217", "0.000000059604645", "123456789012345", "1234567890123456", "1.5e3",
          // Near a float's midpoint: a double's quotient rounded to a float
          // would round a second time the wrong way.
          "8.20635461807251", "-8.20635461807251", "-2.5E-3", "inf", "nan", "+1", "-", ".", "1.2.3",
          "12abc", "0x10", "1,5"}) {
        // The same text is tried at both widths, as a decimal can round well for one and badly for
        // the other.
        ExpectTheStandardsNumber<float>(text);
        ExpectTheStandardsNumber<double>(text);
    }
    // Decimals of every length, near where a float or double rounds either way.
    std::mt19937_64 dice(7);
    for (int i = 0; i < 20000; ++i) {
        // From 1 to 15 digits. The fixed seed above gives the same texts on every run, so a
        // failure can be repeated.
        const int digits = 1 + int(dice() % 15);
        std::string text = std::to_string(dice() % 1'000'000'000'000'000ULL).substr(0, digits);
        // The point may land before the first digit or behind the last, which also gives spellings
        // like .5 and 5. with one side empty.
        text.insert(dice() % (text.size() + 1), ".");
        ExpectTheStandardsNumber<float>((dice() % 2 ? "-" : "") + text);
        ExpectTheStandardsNumber<double>(text);
    }
    // Decimals within a hair of the point halfway between two floats, with up to fourteen digits
    // after the point: where rounding twice goes wrong if anything does.
    for (int i = 0; i < 20000; ++i) {
        // A random float from 0.25 up to just under 64: the first factor covers every fraction of
        // 23 bits from 1 to 2, and the exponent runs from -2 to 5.
        const float low =
            std::ldexp(1.0F + float(dice() % (1 << 23)) / float(1 << 23), int(dice() % 8) - 2);
        // The point between two neighbouring floats needs one bit more than a float has, so a
        // double holds it exactly.
        const double halfway = (double(low) + double(std::nextafter(low, 2 * low))) / 2;
        // Cutting the halfway point to this many digits leaves a text slightly above it, slightly
        // below it or right on it, and each has to round to the proper side.
        for (const int fraction : {11, 12, 13, 14}) {
            std::array<char, 40> written{};
            const auto end = std::to_chars(written.begin(), written.end(), halfway,
                                           std::chars_format::fixed, fraction)
                                 .ptr;
            ExpectTheStandardsNumber<float>(std::string(written.begin(), end));
        }
    }
}

TEST(ContentValues, FillingParametersKeepsWhatHoldsNoneAsItWas) {
    const Node file = Node::Parse(R"(
plain: {a: [1, 2, {b: 3}], c: text}
filled: [1, $size, {d: $size m}]
$size: key
keyed: {inner: {$size: key}}
)",
                                  "filled");
    // With size as 4, a value that is nothing but $size becomes the number 4, `$size m` becomes
    // the text "4 m", and a key $size becomes the key 4.
    const Node result = FillParams(file, Node::Parse("{size: 4}", "with"));
    EXPECT_TRUE(result["plain"].SameAs(file["plain"]));
    // The list around it changes, but an item without a parameter is still the same node as in the
    // file.
    EXPECT_TRUE(result["filled"].List()[0].SameAs(file["filled"].List()[0]));
    EXPECT_EQ(result["filled"].ToBundle().ToJson(), R"([1,4,{"d":"4 m"}])");
    EXPECT_EQ(result["4"].Text(), "key");
    EXPECT_EQ(result["keyed"]["inner"]["4"].Text(), "key") << "a parameter only in a key";
    // Filling with no parameters at all gives back the same node.
    EXPECT_TRUE(FillParams(file["plain"], {}).SameAs(file["plain"]));
}

}  // namespace
