/*
 * Maps a wheel index 0..10 to its full name and to its one-letter initial from fixed tables. Index
 * 10 is Nazionale, whose initial is Z.
 */
#include "core/Tables.h"

namespace qv {

QString wheelName(int w)
{
    static const std::array<QString, 11> t{u"Bari"_qs,   u"Cagliari"_qs, u"Firenze"_qs,  u"Genova"_qs,
                                           u"Milano"_qs, u"Napoli"_qs,   u"Palermo"_qs,  u"Roma"_qs,
                                           u"Torino"_qs, u"Venezia"_qs,  u"Nazionale"_qs};
    // Index 11 and any other index outside 0..10 give an empty string.
    return w >= 0 && w < 11 ? t[w] : QString();
}

QString wheelInitial(int w)
{
    static const std::array<QString, 11> t{u"B"_qs, u"C"_qs, u"F"_qs, u"G"_qs, u"M"_qs, u"N"_qs,
                                           u"P"_qs, u"R"_qs, u"T"_qs, u"V"_qs, u"Z"_qs};
    return w >= 0 && w < 11 ? t[w] : QString();
}

}  // namespace qv
