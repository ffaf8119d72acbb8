#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace rq {

// A text for the user kept as an id of the language tables (document/TextIds.h) with the names
// and numbers it holds, so that the desktop program and the command-line tool word it in the
// user's language. A part is a message of its own (a conversion notice inside "line 12: ..."),
// worded and filled in after the plain arguments.
struct Message {
    int id = 0;
    QStringList args;
    std::vector<Message> parts;

    Message() = default;
    explicit Message(int textId, QStringList arguments = {}, std::vector<Message> inner = {})
        : id(textId), args(std::move(arguments)), parts(std::move(inner)) {}

    bool isNull() const { return id == 0; }
    bool operator==(const Message& other) const {
        return id == other.id && args == other.args && parts == other.parts;
    }
    bool operator!=(const Message& other) const { return !(*this == other); }
};

// The words of a message: the text of its id with %1, %2, ... filled in one pass, so that an
// argument holding "%1" stays as it is. `textOf` gives the current language's text of an id.
QString wordMessage(const Message& message, const std::function<QString(int)>& textOf);

// What an operation that can fail ended with. Success, or the message that says why, in which
// case the operation left everything as it was. Notes (report lines, corrections) may come
// either way. An operation that also yields data hands it out through its parameters or returns
// it beside a Result member named `result`.
class Result {
public:
    Result() = default; // success
    static Result failure(Message why) {
        Result r;
        r.m_error = std::move(why);
        return r;
    }

    bool ok() const { return m_error.isNull(); }
    const Message& error() const { return m_error; }
    const std::vector<Message>& notes() const { return m_notes; }

    void fail(Message why) { m_error = std::move(why); }
    void addNote(Message note) { m_notes.push_back(std::move(note)); }
    void addNotes(const std::vector<Message>& notes) {
        m_notes.insert(m_notes.end(), notes.begin(), notes.end());
    }

private:
    Message m_error;
    std::vector<Message> m_notes;
};

} // namespace rq
