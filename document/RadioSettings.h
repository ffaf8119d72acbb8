#pragma once

#include "document/SettingDefinition.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace rq {

// The live values of every setting. Setters follow one rule for everybody: setting a switch
// runs its reaction; setting a list choice from the program does not (userSetIndex does).
class RadioSettings : public QObject {
    Q_OBJECT
public:
    explicit RadioSettings(QObject* parent = nullptr);

    // List and band choices: the selected index, -1 for nothing.
    int index(Setting id) const;
    void setIndex(Setting id, int index);
    void userSetIndex(Setting id, int index);
    QStringList items(Setting id) const;
    QString currentText(Setting id) const;
    // Replaces the items of a list and selects the index it had (nothing if out of range).
    void setItems(Setting id, const QStringList& items);
    // Band lists: select the first item equal to the text, or append it and select it.
    void selectOrAppend(Setting id, const QString& text);

    bool isOn(Setting id) const;
    void setOn(Setting id, bool on);

    // Numbers are held as a spin box holds them: a floating value, normally whole.
    double number(Setting id) const;
    void setNumber(Setting id, double value);

    QString text(Setting id) const;
    void setText(Setting id, const QString& text);
    // The password edit losing the focus: anything but six characters becomes the default.
    void passwordEditFinished();

    bool isEnabled(Setting id) const;
    void setEnabled(Setting id, bool enabled);

    // Every value at once, for snapshots of the document. Restoring runs no reaction: the
    // state taken already holds what the reactions did. Each setting that changes is announced.
    struct State {
        QVector<int> index;
        QVector<bool> on;
        QVector<double> number;
        QVector<QString> text;
        QVector<QStringList> items;
        QVector<bool> enabled;
        bool operator==(const State& o) const {
            return index == o.index && on == o.on && number == o.number && text == o.text &&
                   items == o.items && enabled == o.enabled;
        }
        bool operator!=(const State& o) const { return !(*this == o); }
    };
    State state() const;
    void restoreState(const State& state);

    // Start values of the window, enabled states included; the band lists become empty.
    void restoreStartValues();
    // The new-document reset of the settings (band lists, hidden keys and the like are kept).
    void resetToDefaults();

signals:
    void changed(rq::Setting id);
    // A user change that the window answers with its full version caption.
    void captionChangeRequested();

private:
    struct Value {
        int index = -1;
        bool on = false;
        double number = 0;
        QString text;
        QStringList items;
        bool enabled = true;
    };

    Value& value(Setting id) { return m_values[static_cast<int>(id)]; }
    const Value& value(Setting id) const { return m_values[static_cast<int>(id)]; }
    void runSwitchReaction(Setting id);
    void runListReaction(Setting id);

    QVector<Value> m_values;
};

} // namespace rq
