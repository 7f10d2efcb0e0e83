#include "core/gui/PositionToggles.h"

#include "core/Tables.h"
#include "core/gui/ColorLabel.h"

namespace qv {

PositionToggles::PositionToggles(const PositionTogglesPreset &preset, QWidget *parent)
    : QObject(parent), m_reaction(preset.reaction)
{
    for (int p = 1; p <= kPositions; ++p) {
        auto *l = new ColorLabel(parent);
        l->setObjectName(preset.baseName + QLatin1Char('_') + QString::number(p));
        l->setText(QString::number(p));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        connect(l, &ColorLabel::clicked, this, [this, p] { toggle(p); });
        m_labels[p - 1] = l;
    }
}

ColorLabel *PositionToggles::label(int position) const
{
    return position >= 1 && position <= kPositions ? m_labels[position - 1] : nullptr;
}

void PositionToggles::load()
{
    for (ColorLabel *l : m_labels)
        l->setBackColor(Palette::SelectGreen);
    rebuildOwn();
}

bool PositionToggles::isUsed(int position) const
{
    const ColorLabel *l = label(position);
    return l && l->backColor() == Palette::SelectGreen;
}

PositionToggles::Flags PositionToggles::used() const
{
    Flags f{};
    for (int p = 1; p <= kPositions; ++p)
        f[p] = isUsed(p);
    return f;
}

void PositionToggles::toggle(int position)
{
    ColorLabel *l = label(position);
    if (!l)
        return;
    l->setBackColor(isUsed(position) ? Palette::White : Palette::SelectGreen);
    rebuildOwn();
    emit toggled(position);
}

void PositionToggles::rebuildOwn()
{
    if (m_reaction == SelectionReaction::RebuildOwn)
        m_flags = used();
}

}  // namespace qv
