// The reviewed traditional forms of names: each entry departs from OpenCC's s2t conversion, for
// the reason on its line. Everything else takes the general conversion.
#include "namegen/traditional/traditional_name_forms.h"

const NameForm SurnameForms[] = {
    {"范", "范"},      // a surname of its own; 範 (a model, a mould) is another word
    {"于", "于"},      // a surname of its own; 於 (at, in) is another word
    {"余", "余"},      // a surname of its own; 餘 (what is left over) is another word
    {"后", "后"},      // a surname of its own; 後 (behind, after) is another word
    {"干", "干"},      // the surname Gān (干将); 幹 (a trunk, to do) and 乾 (dry) are other words
    {"郁", "郁"},      // the surname Yù; 鬱 (gloom) is another word
    {"台", "台"},      // the surname Tái; 臺 (a terrace) is another word
    {"咸", "咸"},      // the surname Xián; 鹹 (salty) is another word
    {"党", "党"},      // the surname Dǎng, of the 党项 people; 黨 (a party) is another word
    {"游", "游"},      // the surname Yóu is 游; OpenCC's 遊 is the verb "to roam"
    {"岳", "岳"},      // the surname Yuè is 岳 in traditional texts too (岳飛); 嶽 is a high peak
    {"涂", "涂"},      // the surname Tú; 塗 (to smear) is another word
    {"朴", "朴"},      // the surname Piáo; 樸 (plain, unworked) is another word
    {"种", "种"},      // the surname Chóng; 種 (a seed, a kind) is another word
    {"占", "占"},      // the surname Zhān; 佔 (to occupy) is another word
    {"斗", "斗"},      // the surname Dǒu; 鬥 (to fight) is another word
    {"丑", "丑"},      // the surname Chǒu; 醜 (ugly) is another word
    {"采", "采"},      // the surname Cǎi; 採 (to pick) is another word
    {"段干", "段干"},  // the compound surname Duàngān keeps 干, as the surname 干 does; not 段幹
    {"涂钦", "涂欽"},  // 涂 as in the surname 涂; not 塗欽
    {"岳帅", "岳帥"},  // 岳 as in the surname 岳; not 嶽帥
};

const int32_t SurnameFormCount = sizeof SurnameForms / sizeof SurnameForms[0];

const NameForm GivenNameForms[] = {
    {"郁", "郁"},  // in a name 郁 is fragrance and lushness (馥郁, 郁郁青青); 鬱 is gloom
    {"后", "后"},  // in a name 后 is the sovereign (后土, 皇天后土); 後 (after) makes no name
    {"咸", "咸"},  // in a name 咸 is "all, together" (咸宁, 咸亨); 鹹 is salty
    {"里", "里"},  // in a name 里 is the mile and the home village (万里, 鹏程万里); 裏 is "inside"
    {"斗", "斗"},  // in a name 斗 is the Dipper (北斗, 斗南); 鬥 is to fight
    {"采", "采"},  // in a name 采 is bearing and splendour (神采, 风采); 採 is to pick
    {"冲", "沖"},  // in a name 冲 is calm and modest (谦冲, 冲和), written 沖; 衝 is to charge
    {"岳", "岳"},  // a traditional form of its own, the one names use; 嶽 is a great peak
    {"于", "于"},  // in a name 于 is the old "to go" (于飞, 于归) and the surname; 於 (at, in) is another word
    {"丑", "丑"},  // in a name 丑 is the earthly branch (丑时, 丑牛); 醜 is ugly
    {"占", "占"},  // in a name 占 is to divine and to take the first place (占魁, 占鳌); 佔 is to occupy
    {"余", "余"},  // in a name 余 is the old "I, my" and the surname; 餘 (what is left over) is another word
    {"征", "征"},  // in a name 征 is the journey and the march (远征, 长征); 徵 is to summon, a sign
    {"台", "台"},  // in a name 台 is the three stars 三台 and the honorific 台甫; 臺 is a terrace
    {"干", "干"},  // in a name 干 is the shield and the defender (干城, 干云); 幹 (a trunk, to do) is another word
    {"夸", "夸"},  // in a name 夸 is the giant 夸父 of the myths; 誇 is to boast
    {"辟", "辟"},  // in a name 辟 is bì, the lord, and the 辟疆 of old names; 闢 is to open up
    {"适", "适"},  // in a name 适 is kuò, swift (南宫适, 洪适); 適 (to suit) is another word
};

const int32_t GivenNameFormCount = sizeof GivenNameForms / sizeof GivenNameForms[0];
