// The particles, reviewed by hand: words that join, end or turn a sentence of classical (and a few
// of modern) Chinese, and make no name alone. 之 and 以 stay in the male table, which is drawn from
// as it ships; from a verse they never come.
#include "namegen/names/name_particles.h"

const char NameParticles[] =
    "之乎者也兮矣焉哉耳而其于於以所亦且乃夫尔曰些只止爰厥聿彼此吾我汝何耶欤与则即既已虽但或及遂"
    "盍曷孰谁岂勿毋弗不非未否无兹诸矧噫吁呜呼嗟唉咦哎的了着么呢吗吧啊呀哦嘛";
