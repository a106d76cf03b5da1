// The rules of the three-player game in words.
#pragma once

#include "core/text/localized_text.h"

namespace ThreePlayerRulesTexts {

// Shown for a match to 3 hands. Callers write threeHandTitle() to get a QString. The digits are
// part of the words, so a changed number has to be edited in all four languages, and the Persian
// text uses Persian digits.
inline constexpr LocalizedText threeHandTitle{
    .fa = "بازی ۳ دستی ۳ نفره‌ای",
    .en = "3-player, 3-hand game",
    .ar = "لعبة 3 جولات لثلاثة لاعبين",
    .tr = "3 kişilik 3 elli oyun",
};

// Unlike the other two titles, this one doesn't say that three people play.
inline constexpr LocalizedText fiveHandTitle{
    .fa = "بازی ۵ دستی",
    .en = "5-hand game",
    .ar = "لعبة 5 جولات",
    .tr = "5 elli oyun",
};

// Also the title for any hand count that is neither 3 nor 5.
inline constexpr LocalizedText sevenHandTitle{
    .fa = "قوانین بازی ۷ دستی (۳ نفره)",
    .en = "7-hand rules (3 players)",
    .ar = "قواعد 7 جولات (3 لاعبين)",
    .tr = "7 el kuralları (3 oyuncu)",
};

// Stands first in both the three-hand and the five-hand list, so an edit here changes both.
inline constexpr LocalizedText noPartner{
    .fa = "بازی همانند حکم ۴ نفره است، اما اینجا هیچ یاری ندارید.",
    .en = "The game is like 4-player Hokm, but you have no partner.",
    .ar = "اللعبة مثل الحكم الرباعي، لكن ليس لديك شريك هنا.",
    .tr = "Oyun 4 kişilik Hokm gibidir, ama burada partneriniz yoktur.",
};

// Three points are the whole target of a three-hand match, which is why a single kot ends it even
// from 0. The five-hand list can't reuse this sentence: there 3 points from 0 still leave the
// winner 2 short.
inline constexpr LocalizedText kotEndsGame{
    .fa =
        "اگر هر یک از بازیکنان بتواند ۲ بازیکن دیگر را کوت کند، ۳ امتیاز می‌گیرد و بازی تمام می‌شود.",
    .en = "If any player kots the other two, they get 3 points and the game ends.",
    .ar = "إذا استطاع أي لاعب أن يكوت اللاعبين الآخرين، يحصل على 3 نقاط وتنتهي اللعبة.",
    .tr = "Oyuncuların biri diğer iki oyuncuyu kot ederse 3 puan alır ve oyun biter.",
};

// Counted in tricks, both splits add up to 16, or 48 cards. With one card of 52 set aside, 51 are
// dealt, so each player then holds one last card and that trick decides.
inline constexpr LocalizedText strongestCardOfThree{
    .fa =
        "در حکم ۳ نفره اگر کارت‌های جمع‌شده به ۶-۵-۵ یا ۶-۶-۴ برسد، قوی‌ترین کارت تعیین‌کننده است. چون در این دو حالت کارت‌ها تمام می‌شوند و هرکس کارت قوی‌تری داشته باشد برنده است.",
    .en =
        "In 3-player Hokm, if collected cards reach 6-5-5 or 6-6-4, the strongest card decides, because in these two cases the cards run out and whoever has the stronger card wins.",
    .ar =
        "في الحكم الثلاثي، إذا وصلت الأوراق المجموعة إلى 6-5-5 أو 6-6-4، فالورقة الأقوى هي الحاسمة، لأن الأوراق تنفد في هاتين الحالتين ويفوز من يملك الورقة الأقوى.",
    .tr =
        "3 kişilik Hokm’de toplanan kartlar 6-5-5 veya 6-6-4 olursa en güçlü kart belirler; çünkü bu iki durumda kartlar biter ve daha güçlü karta sahip olan kazanır.",
};

// Five-hand list only. The kot against the hakem is worth one point more than the hakem's own kot
// in hakemKots, so the two sentences have to be kept apart and in step.
inline constexpr LocalizedText hakemIsKot{
    .fa =
        "اگر حاکم و یک بازیکن توسط بازیکن دیگر کوت شوند، برنده ۳ امتیاز می‌گیرد.",
    .en = "If another player kots both the hakem and the remaining player, the winner gets 3 points.",
    .ar = "إذا كوّت لاعب آخر الحاكم واللاعب المتبقي معاً، يحصل الفائز على 3 نقاط.",
    .tr = "Bir oyuncu hem hâkimi hem diğer oyuncuyu kot ederse kazanan 3 puan alır.",
};

// The counterpart of hakemIsKot: from 0, the hakem stands at 2 of 5 after this, where another
// player would stand at 3.
inline constexpr LocalizedText hakemKots{
    .fa = "اگر خود حاکم هر دو حریف را کوت کند، ۲ امتیاز می‌گیرد.",
    .en = "If the hakem kots both opponents, the hakem gets 2 points.",
    .ar = "إذا كوّت الحاكم خصميه معاً، يحصل الحاكم على نقطتين.",
    .tr = "Hâkim her iki rakibini kot ederse 2 puan alır.",
};

// States the same rule as strongestCardOfThree and differs only in how the sentences are joined. A
// change to the splits has to be made in both.
inline constexpr LocalizedText strongestCardOfFive{
    .fa =
        "در حکم ۳ نفره اگر کارت‌های جمع‌شده به ۶-۵-۵ یا ۶-۶-۴ برسد، قوی‌ترین کارت تعیین‌کننده است. در این دو حالت کارت‌ها تمام می‌شوند و هرکس کارت قوی‌تری داشته باشد برنده است.",
    .en =
        "In 3-player Hokm, if collected cards reach 6-5-5 or 6-6-4, the strongest card decides. In these two cases the cards run out, so whoever has the stronger card wins.",
    .ar =
        "في الحكم الثلاثي، إذا وصلت الأوراق المجموعة إلى 6-5-5 أو 6-6-4، فالورقة الأقوى هي الحاسمة. في هاتين الحالتين تنفد الأوراق ويفوز من يملك الورقة الأقوى.",
    .tr =
        "3 kişilik Hokm’de toplanan kartlar 6-5-5 veya 6-6-4 olursa en güçlü kart belirler. Bu iki durumda kartlar biter; daha güçlü karta sahip olan kazanır.",
};

// The general rule of the seven-hand match. sixSixFive is the exception to it, since there a
// player wins with 5.
inline constexpr LocalizedText firstToSeven{
    .fa = "اولین بازیکنی که به ۷ دست برسد برنده بازی است.",
    .en = "The first player to reach 7 hands wins the match.",
    .ar = "أول لاعب يصل إلى 7 جولات يفوز بالمباراة.",
    .tr = "7 ele ilk ulaşan oyuncu maçı kazanır.",
};

// Here a kot depends on the hakem alone, and it counts in hands instead of points. A winner who
// stands at 5 goes to 7 and so takes the match by firstToSeven.
inline constexpr LocalizedText kotOfSeven{
    .fa =
        "کوت: اگر حاکم در یک دست هیچ دستی نبرد، بازیکن برندهٔ کوت ۲ دست می‌گیرد.",
    .en = "Koot: if the hakem wins zero tricks in a hand, the koot winner gains 2 hands.",
    .ar = "الكوت: إذا لم يربح الحاكم أي خدعة في الجولة، يحصل فائز الكوت على جولتين.",
    .tr = "Kot: hâkim bir elde hiç el almazsa, kot kazananı 2 el alır.",
};

// Both leaders are one hand short of 7, yet the player who is behind wins, and no further hand is
// played.
inline constexpr LocalizedText sixSixFive{
    .fa =
        "قانون ۶-۶-۵: اگر امتیاز بازیکنان دقیقاً ۶-۶-۵ باشد (دو نفر ۶ دست و یک نفر ۵ دست)، بازیکن ۵ دستی بلافاصله برنده اعلام می‌شود.",
    .en = "6-6-5 rule: when scores are exactly 6-6-5 (two players at 6, one at 5), the 5-hand player wins immediately.",
    .ar = "قاعدة 6-6-5: عندما تكون النتيجة تماماً 6-6-5 (لاعبان عند 6 وواحد عند 5)، يفوز لاعب الـ5 فوراً.",
    .tr = "6-6-5 kuralı: skor tam 6-6-5 ise (iki oyuncu 6, biri 5), 5 elli oyuncu hemen kazanır.",
};

// Covers a third player below 5. At 6-6-4 play goes on: if a leader takes the next hand, it is 7
// and the match is won; if the third player does, it becomes 6-6-5 and sixSixFive applies.
inline constexpr LocalizedText twoAtSix{
    .fa = "اگر دو نفر ۶ دست و یک نفر ۱ تا ۴ دست داشته باشد، اولین بازیکنی از آن دو نفر که ۶ را به ۷ برساند برنده است.",
    .en = "When two players have 6 and the third has 1–4 hands, the first of the two 6-hand players to reach 7 wins.",
    .ar = "إذا كان لاعبان عند 6 والثالث لديه من 1 إلى 4، يفوز أول الاثنين الذي يصل إلى 7.",
    .tr = "İki oyuncu 6, üçüncü 1–4 eldayken, 6 elli iki oyuncudan 7’ye ilk ulaşan kazanır.",
};

} // namespace ThreePlayerRulesTexts
