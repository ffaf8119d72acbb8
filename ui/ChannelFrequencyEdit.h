#pragma once

#include <QLineEdit>

namespace rq {

// A frequency entry: digits and Backspace always, one "." once three characters stand; every
// other typed character and the clipboard keys are swallowed, and neither a context menu, a
// drop nor an input method can bring text in.
class ChannelFrequencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ChannelFrequencyEdit(QWidget* parent = nullptr);

    // Whether a focus change is a move between controls of the window.
    static bool movesBetweenControls(const QFocusEvent* event);

signals:
    void enterPressed();
    void escapePressed();
    // The text changed by a key; the owner copies it into its cell.
    void typed();
    void focusEntered();
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace rq
