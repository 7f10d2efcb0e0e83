/*
 * Builds the spy window's five candidate pages in tab order. Each page is recorded both as a
 * captioned tab and as a page to be told of new case lists, and the "Selezione" page is also kept
 * apart.
 */
#include "spy/gui/SpyCandidatePages.h"

#include "spy/gui/Simpa90AmbatePage.h"
#include "spy/gui/Simpa90AmbiPage.h"
#include "spy/gui/Simpa90FormazioniPage.h"
#include "spy/gui/Simpa90NumeriPage.h"
#include "spy/gui/Simpa90SelezionePage.h"

namespace qv {

namespace {
// Page must convert to both QWidget* and SpyCandidatePage*. The typed pointer is returned so the
// caller can keep a page it needs directly.
template <typename Page> Page *add(SpyCandidatePageSet &set, const QString &caption, Page *page)
{
    set.tabs.emplace_back(caption, page);
    set.pages.push_back(page);
    return page;
}
}  // namespace

SpyCandidatePageSet makeSpyCandidatePages(SpyWindowContext &context, QWidget *parent)
{
    SpyCandidatePageSet set;
    add(set, QStringLiteral("Ambate"), new Simpa90AmbatePage(context, parent));
    add(set, QStringLiteral("Ambi"), new Simpa90AmbiPage(context, parent));
    add(set, QStringLiteral("Formazioni"), new Simpa90FormazioniPage(context, parent));
    set.selection = add(set, QStringLiteral("Selezione"), new Simpa90SelezionePage(context, parent));
    add(set, QStringLiteral("Numeri"), new Simpa90NumeriPage(context, parent));
    return set;
}

}  // namespace qv
