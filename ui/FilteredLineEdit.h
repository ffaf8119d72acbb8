#pragma once

#include "document/KeyFilters.h"

#include <QLineEdit>

namespace rq {

// A one-line edit that applies a key filter to every typed character and caps its text at a
// number of GBK bytes. A validator holds the same rule, so paste, drops and input methods cannot
// bring in what typing could not.
class FilteredLineEdit : public QLineEdit {
    Q_OBJECT
public:
    FilteredLineEdit(KeyFilter filter, int maxBytes, QWidget* parent = nullptr);

    KeyFilter filter() const { return m_filter; }

    // Bytes the text takes in code page 936: one per ASCII character, two otherwise.
    static int gbkLength(const QString& text);

signals:
    // Return or Enter; the edit itself does nothing with it.
    void enterPressed();
    void keyReleased();
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeyFilter m_filter;
};

} // namespace rq
