#include "core/gui/PlayCountCombo.h"

#include "core/AppState.h"

#include <QTimer>

namespace qv {

PlayCountCombo::PlayCountCombo(AppState &state, const PlayCountPreset &preset, QWidget *parent)
    : QComboBox(parent), m_state(state), m_preset(preset)
{
    setObjectName(preset.name);
    setEditable(false);
    // A change by code counts as a pick, and so does a click on the entry already chosen.
    // A user's pick of another entry signals both; it counts once.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        m_justChanged = true;
        QTimer::singleShot(0, this, [this] { m_justChanged = false; });
        pick();
    });
    connect(this, &QComboBox::activated, this, [this] {
        if (m_justChanged)
            m_justChanged = false;
        else
            pick();
    });
}

int PlayCountCombo::colpi() const
{
    return currentIndex() >= 0 ? currentText().toInt() : 0;
}

void PlayCountCombo::load()
{
    m_filling = true;
    clear();
    for (int i = 1; i <= m_preset.entries; ++i)
        addItem(QString::number(i));
    m_filling = false;
    const int index = m_preset.atLoad - 1;
    if (currentIndex() == index)
        pick();
    else
        setCurrentIndex(index);
}

void PlayCountCombo::pick()
{
    if (m_filling || currentIndex() < 0)
        return;
    const int c = colpi();
    if (m_preset.writesPlayCount)
        m_state.playCount = c;
    emit picked(c);
}

}  // namespace qv
