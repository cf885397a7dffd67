/*
 * Checks how text becomes letters, sprites and lines, and how labels and sprite lookup build on
 * that. Markup splits a string into letters and sprite names, TextLayout fits a string into a box,
 * and Label adds formatting and links on top.
 */
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/theme.h"
#include "support/ui_test.h"

TEST_F(UiTest, TagsAreReadUnlessTheTextIsAPlayers) {
    const std::string text = R"(<color=red>a<sprite name="Gem"></color><sprite name=Coin>🐸<b>)";
    const Markup rich = Markup::Parse(text, true);
    EXPECT_THAT(rich.sprites, testing::ElementsAre("Gem", "Coin", "🐸"));
    // Seven letters: a, three sprites at one letter each, and the three characters of the unknown
    // tag, which stays as plain text.
    ASSERT_EQ(rich.letters.size(), 7U);
    EXPECT_EQ(rich.letters[0].color, Theme::GetColor("red"));
    // Coin comes after the closing tag, so it has no colour of its own.
    EXPECT_FALSE(rich.letters[2].color);
    EXPECT_EQ(Markup::Strip(text), "a[Gem][Coin]🐸<b>");

    EXPECT_THAT(Markup::Parse(text, false).sprites, testing::ElementsAre("🐸"));
    // With tags off, a line break does not start a new line, and a text that stops halfway through
    // a four-byte character still gets laid out.
    EXPECT_EQ(TextLayout::Build("a\nb\xF0\x9F", {.rich = false}, Vec2(0)).lineCount, 1);
}

TEST_F(UiTest, TextWrapsThenShrinksThenIsCut) {
    struct Case {
        Vec2 box;
        int lines;
        bool shrinks;
        bool isCut;
    };
    const Case cases[] = {{{600, 50}, 1, false, false},
                          {{260, 100}, 2, false, false},
                          {{300, 40}, 1, true, false},
                          {{120, 30}, 1, true, true},
                          {{50, 400}, 5, true, false}};
    // Wrapping at full size comes first, then shrinking down to no less than 22, and cutting when
    // even that does not fit.
    for (const Case& it : cases) {
        SCOPED_TRACE(it.box.x);
        const TextLayout layout = TextLayout::Build("Knock them over now", {.size = 40}, it.box);
        // Five stands for five or more: there are four words, so in the narrowest box at least one
        // is broken inside.
        EXPECT_EQ(std::min(layout.lineCount, 5), it.lines);
        EXPECT_EQ(layout.fontSize < 40, it.shrinks);
        EXPECT_EQ(layout.isCut, it.isCut);
        EXPECT_GE(layout.fontSize, 22);
        EXPECT_LE(layout.extent.x, it.box.x);
        EXPECT_LE(layout.extent.y, it.box.y);
    }
}

TEST_F(UiTest, LabelKeepsItsFormatAndKnowsItsLinks) {
    LoadCanvas(R"(It: {Rect: {size: [600, 300]},
        Label: {text: "<link>Terms</link>\n{0:00}\n<link=\"p\">Privacy</link>", size: 60}})");
    const Ref<Label> label = The<Label>("It");
    label->SetFormatted(1);
    // The second call must start from the authored text again; had the first result replaced it,
    // the number would still read 01.
    label->SetFormatted(2);
    EXPECT_EQ(label->PlainText(), "Terms\n02\nPrivacy");
    EXPECT_EQ(label->LinkAt({960, 610}), 0);
    EXPECT_EQ(label->LinkAt({960, 540}), -1);
    EXPECT_EQ(label->LinkAt({960, 470}), 1);
    // This point is inside the label's box but left of the centred word, so the line alone is not
    // enough to hit a link.
    EXPECT_EQ(label->LinkAt({700, 470}), -1);
}

TEST_F(UiTest, SpritesAreFoundByTextAndOnlyInsideTheContent) {
    for (const char* text : {"Coin", "🎟️", "icons/chest_1"}) {
        ASSERT_TRUE(Sprite::Find(text)) << text;
        EXPECT_EQ(Sprite::Find(text).Id(), Sprite::Find(text).Id());
    }
    for (const char* text : {"", "Doubloon", "é", "🐸🐸", "../content/icons/chest_1"}) {
        EXPECT_FALSE(Sprite::Find(text)) << text;
    }
    LoadCanvas("It: {Label: {text: '5 <sprite name=Doubloon>'}}");
    // Find answers an unknown name with nothing, but a label that asks for one raises a fault.
    EXPECT_EQ(TakeFaults(), 1);
}
