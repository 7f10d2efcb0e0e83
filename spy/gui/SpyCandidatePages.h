#pragma once

#include "spy/gui/SpyWindowContext.h"

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace qv {

class Simpa90SelezionePage;

// The candidate pages of the spy window's lower tab set, made in one place.
struct SpyCandidatePageSet {
    // Tab caption and page, in tab order: "Ambate", "Ambi", "Formazioni", "Selezione",
    // "Numeri".
    std::vector<std::pair<QString, QWidget *>> tabs;
    // The same pages, to be told of every new case list.
    std::vector<SpyCandidatePage *> pages;
    // The "Selezione" page: its "Mantiene selezione" and its number board.
    Simpa90SelezionePage *selection = nullptr;
};

// Makes the five pages as children of parent (the tab set they go into).
SpyCandidatePageSet makeSpyCandidatePages(SpyWindowContext &context, QWidget *parent);

}  // namespace qv
