// The characters unfit for a given name, reviewed by hand. A family would not give a child a
// name that speaks of any of these, whatever the verse around it means; each group says what
// its characters speak of. None of them is in the male or the female table.
#include "namegen/names/unfit_name_chars.h"

const UnfitCharGroup UnfitNameChars[] = {
    {"death and mourning",
     "死亡丧殁殇殂殒殓殡殪毙薨崩卒逝终夭殉葬墓坟冢棺椁柩尸骸骼髅骷圹窆瘗穸窀殍冥奠悼吊"
     "唁讣挽祭哀悲伤恸惨凄戚哭泣涕泪嚎孤寡孀鳏骨血殀殛殟"},
    {"illness",
     "病疾疫痛疮疡痈疽疥癣癞瘟瘴疟痢瘤癌瘫痪痴癫疯瘸跛盲瞎聋哑喑瘖疤痘痔痰脓疸瘠瘁瘵痼"
     "疚瘼疴痍疹瘀痹痿瘪疲惫羸瘏痡瘅疢瘽癙呕泻咳狂痒疠瘢痕瘨痻疧痗痯悴憔瞽矇瞍聩"},
    {"ghosts and demons",
     "鬼魔妖怪魅魍魉魑魃魈祟煞蛊魂蜮孽"},
    {"crime and violence",
     "杀戮屠斩砍刺劫抢盗贼窃偷骗诈拐绑罪犯囚狱刑罚枷镣铐鞭笞殴暴虐凶残害毁戕弑诛掠剽寇"
     "匪逆叛赃贿赂绞剐刖劓黥髡剁剖俘虏掳讼械割挞打醢胁歼殄"},
    {"evil and poison",
     "恶毒邪奸歹坏狠鸩砒蝮虺蛇蝎佞诡谲险妒嫉恨怨憎仇嗔怒贪婪吝啬狡猾伪戾狼豺枭鸮猖诅咒"},
    {"disaster",
     "灾祸殃难厄荒旱涝饥馑饿贫穷困苦乏匮败塌陷溃灭焚烬乱蹇殆危患忧愁惧怖恐骇慌惶悸覆溺"
     "枯槁凋萎衰颓废缺破碎裂弃乞丐冤罹亏灰"},
    {"lust",
     "淫欲荡妓娼嫖姘狎亵媾娈妾婊骚乳"},
    {"rot and filth",
     "腐朽烂臭秽污汙垢脏粪屎尿屁蛆蝇蛀霉馊腥臊膻浊滓渣泔垃圾厕溷淖腌臜龌龊蠹鼠蚤虱虮蛭"
     "虫"},
    {"insults and slander",
     "谗谤诽诬讥骂詈辱耻羞贱卑鄙陋丑蠢笨愚呆傻奴婢狗猪豕彘犬驴畜獠猢狲孬谄谀妄庸劣懒惰"
     "怠奢侈悖谬讹讦诟鸡蛮猴仆隶谮谩欺诳"},
};

const int32_t UnfitNameCharGroupCount = sizeof UnfitNameChars / sizeof UnfitNameChars[0];
