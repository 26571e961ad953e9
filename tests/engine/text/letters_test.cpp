#include "engine/text/font.h"
#include "engine/text/locale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using engine::Font;
using engine::Typeface;
using testing::ElementsAre;
using testing::Pair;

TEST(Letters, EveryScriptThatPlayersTypeHasATypefaceThatDrawsIt)
{
    // Arabic, Hebrew, Chinese, Japanese, Korean, emoji, a combining mark, and the game's own Latin and Cyrillic.
    for (const char32_t letter : {U'م', U'ש', U'村', U'の', U'바', U'🏰', U'\u0324', U'Æ', U'Ж'})
        for (const Typeface typeface : {Typeface::Body, Typeface::BodyBold, Typeface::Title, Typeface::Logo})
            EXPECT_TRUE(Font::For(letter, typeface).Has(letter))
                << engine::ToUtf8({letter}) << " in typeface " << static_cast<int>(typeface);
}

TEST(Letters, MarksJoinTheirLettersAndArabicLettersJoinEachOther)
{
    EXPECT_EQ(engine::ToLetterForms("Se\u0301verin"), U"Séverin");
    EXPECT_EQ(engine::ToLetterForms("Z\u0324"), U"Z\u0324") << "a mark without a form of its own stays";
    // Seen, then lam and alef as one, then meem: each in the form that joins it to its neighbours.
    EXPECT_EQ(engine::ToLetterForms("سلام"), U"\uFEB3\uFEFC\uFEE1");
    EXPECT_EQ(engine::ToLetterForms("Rook hollow"), U"Rook hollow");
}

TEST(Letters, RightToLeftWritingIsTurnedRoundForTheEye)
{
    EXPECT_THAT(engine::ToReadingOrder(U"Rook 12"), testing::IsEmpty());
    EXPECT_THAT(engine::ToReadingOrder(U"אב"), ElementsAre(Pair(1, U'ב'), Pair(0, U'א')));
    // Numbers and Latin words keep their own order inside, and brackets face the way they are read.
    EXPECT_THAT(engine::ToReadingOrder(U"א (12)"),
                ElementsAre(Pair(5, U'('), Pair(3, U'1'), Pair(4, U'2'), Pair(2, U')'), Pair(1, U' '), Pair(0, U'א')));
    EXPECT_THAT(engine::ToReadingOrder(U"ok אב 🏰"),
                ElementsAre(Pair(0, U'o'), Pair(1, U'k'), Pair(2, U' '), Pair(4, U'ב'), Pair(3, U'א'), Pair(5, U' '),
                            Pair(6, U'🏰')));
}

} // namespace
} // namespace corvane::test
