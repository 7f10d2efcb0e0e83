/*
 * Creates kPositions controls on the parent, either check boxes or checkable ColorLabels, named
 * baseName_p. The control's own checked state is the choice, and used() reads it back from
 * whichever variant exists. After a load, a click or toggle, rebuildOwn copies used() into
 * m_flags, but only in a RebuildOwn instance. Clicks and toggle emit toggled with the position;
 * load does not. Only one of m_labels and m_boxes is filled, the other stays null, which is how
 * label, box and control tell the variant.
 */
#include "core/gui/PositionToggles.h"

#include "core/Tables.h"
#include "core/gui/ColorLabel.h"

#include <QCheckBox>

namespace qv {

PositionToggles::PositionToggles(const PositionTogglesPreset &preset, QWidget *parent)
    : QObject(parent), m_reaction(preset.reaction)
{
    for (int p = 1; p <= kPositions; ++p) {
        // E.g. base "LblPN" and p = 3 give "LblPN_3".
        const QString name = preset.baseName + QLatin1Char('_') + QString::number(p);
        if (preset.checkBoxes) {
            auto *b = new QCheckBox(QString::number(p), parent);
            b->setObjectName(name);
            // The box ticks itself; the flags follow as after a click on a label.
            connect(b, &QCheckBox::clicked, this, [this, p] {
                rebuildOwn();
                emit toggled(p);
            });
            m_boxes[p - 1] = b;
            // Skips the label so m_labels stays null in this variant.
            continue;
        }
        auto *l = new ColorLabel(parent);
        l->setObjectName(name);
        l->setText(QString::number(p));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setCheckable(true);
        // A label click goes through toggle, which flips the check and repaints the colour.
        connect(l, &ColorLabel::clicked, this, [this, p] { toggle(p); });
        m_labels[p - 1] = l;
    }
    // The check boxes get no arrow walk.
    if (!preset.checkBoxes)
        ColorLabel::walkWithArrows({m_labels.begin(), m_labels.end()});
}

ColorLabel *PositionToggles::label(int position) const
{
    // Also nullptr in the check-box variant, where m_labels was never filled.
    return position >= 1 && position <= kPositions ? m_labels[position - 1] : nullptr;
}

QCheckBox *PositionToggles::box(int position) const
{
    return position >= 1 && position <= kPositions ? m_boxes[position - 1] : nullptr;
}

QWidget *PositionToggles::control(int position) const
{
    // The box wins; in the label variant box returns nullptr and the label is used.
    if (QCheckBox *b = box(position))
        return b;
    return label(position);
}

void PositionToggles::load()
{
    // Only one of the two branches applies per position, depending on the variant.
    for (int p = 1; p <= kPositions; ++p) {
        if (ColorLabel *l = label(p))
            setLabelUsed(l, true);
        if (QCheckBox *b = box(p))
            b->setChecked(true);
    }
    // Rebuilds m_flags but emits no toggled.
    rebuildOwn();
}

bool PositionToggles::isUsed(int position) const
{
    if (const QCheckBox *b = box(position))
        return b->isChecked();
    const ColorLabel *l = label(position);
    return l && l->isChecked();
}

PositionToggles::Flags PositionToggles::used() const
{
    // Index 0 stays false.
    Flags f{};
    for (int p = 1; p <= kPositions; ++p)
        f[p] = isUsed(p);
    return f;
}

void PositionToggles::toggle(int position)
{
    if (QCheckBox *b = box(position)) {
        // setChecked does not emit clicked, so the box's own handler does not run and toggled is
        // emitted once below.
        b->setChecked(!b->isChecked());
    } else if (ColorLabel *l = label(position)) {
        setLabelUsed(l, !l->isChecked());
    } else {
        // Out of range: no rebuild, no signal.
        return;
    }
    rebuildOwn();
    emit toggled(position);
}

void PositionToggles::setLabelUsed(ColorLabel *l, bool used)
{
    l->setChecked(used);
    l->setBackColor(used ? Palette::SelectGreen : Palette::White);
}

void PositionToggles::rebuildOwn()
{
    // Other reactions leave m_flags as built, all false.
    if (m_reaction == SelectionReaction::RebuildOwn)
        m_flags = used();
}

}  // namespace qv
