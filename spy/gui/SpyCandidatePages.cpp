#include "spy/gui/SpyCandidatePages.h"

#include "spy/gui/SpyAmbatePage.h"
#include "spy/gui/SpyAmbiPage.h"
#include "spy/gui/SpyFormazioniPage.h"
#include "spy/gui/SpyNumeriPage.h"
#include "spy/gui/SpySelezionePage.h"

namespace qv {

namespace {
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
    add(set, QStringLiteral("Ambate"), new SpyAmbatePage(context, parent));
    add(set, QStringLiteral("Ambi"), new SpyAmbiPage(context, parent));
    add(set, QStringLiteral("Formazioni"), new SpyFormazioniPage(context, parent));
    set.selection = add(set, QStringLiteral("Selezione"), new SpySelezionePage(context, parent));
    add(set, QStringLiteral("Numeri"), new SpyNumeriPage(context, parent));
    return set;
}

}  // namespace qv
