/*
 * Works out the paper a page is laid out on: A4 or Letter as chosen, or the size customary for the
 * user's locale. For the locale choice, paperLocale picks a locale from the POSIX variables and
 * paperForLocale maps its territory to Letter or A4.
 */
#include "PdfWriterPaper.h"

#include <QString>

#include <algorithm>
#include <array>

namespace cardpress {

namespace {

// Territories whose customary paper is US Letter.
constexpr std::array<QLocale::Territory, 14> letterTerritories = {
    QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Philippines,
    QLocale::Chile,        QLocale::Colombia,   QLocale::Venezuela, QLocale::Guatemala,
    QLocale::CostaRica,    QLocale::PuertoRico, QLocale::Panama,    QLocale::ElSalvador,
    QLocale::Nicaragua,    QLocale::Belize};

} // namespace

QPageSize paperForLocale(const QLocale& locale) {
    // Any territory not in the list gets A4, including the unspecified territory of the C locale.
    const bool letter = std::find(letterTerritories.begin(), letterTerritories.end(),
                                  locale.territory()) != letterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QLocale paperLocale() {
    // The first variable that is set decides, even when a later one names another locale; an empty
    // variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        // "en_US.UTF-8", "de_DE@euro": the locale is the part before the code set.
        name = name.section(u'.', 0, 0).section(u'@', 0, 0);
        // "C" and "POSIX" name no territory, so they lead to A4.
        if (name == u"C" || name == u"POSIX")
            return QLocale::c();
        return QLocale(name);
    }
    return QLocale::system();
}

QPageSize paperSize(Paper paper) {
    switch (paper) {
    case Paper::A4:
        return QPageSize(QPageSize::A4);
    case Paper::Letter:
        return QPageSize(QPageSize::Letter);
    case Paper::Locale:
        // Locale falls out of the switch to the locale's paper below.
        break;
    }
    return paperForLocale(paperLocale());
}

} // namespace cardpress
