/*
 * Builds the main window's menu bar from the kMenu table, then gives some actions their shortcuts
 * from kShortcuts. Entries are handled in table order, and a parent is found by name in m_menus,
 * so every submenu must come before the entries under it. Checkable choices that share a parent
 * menu are put in one QActionGroup, so only one of them can be checked at a time. Every menu and
 * action is stored by its objectName, and the window later looks them up through action() and
 * menu().
 */
#include "ui/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace rq {

namespace {

// Menu makes a submenu, Item a plain action and Separator a line. Choice is checkable and
// exclusive with the other choices of its parent; Toggle is checkable on its own.
enum class Kind { Menu, Item, Separator, Choice, Toggle };

struct MenuEntry {
    // When set, it must name a Menu entry that appears earlier in kMenu.
    const char* parent; // nullptr: a menu of the bar
    const char* name;
    const char* caption;
    Kind kind;
};

// clang-format off
const MenuEntry kMenu[] = {
    {nullptr,     "fefs1",     "文件(&F)",      Kind::Menu},
    {"fefs1",     "fsef1",     "新建(&N)",      Kind::Item},
    {"fefs1",     "rsgg1",     "打开(&O)",      Kind::Item},
    {"fefs1",     "segs1",     "保存(&S)",      Kind::Item},
    {"fefs1",     "SaveAs1",   "另存为(&A)...", Kind::Item},
    {"fefs1",     "ImportCsv1", "导入CSV...",   Kind::Item},
    {"fefs1",     "ExportCsv1", "导出CSV...",   Kind::Item},
    {"fefs1",     "N1",        nullptr,         Kind::Separator},
    {"fefs1",     "Recent1",   "最近的文件(&R)", Kind::Menu},
    {"fefs1",     "RecentEnd1", nullptr,        Kind::Separator},
    {"fefs1",     "E1",        "退出(&E)",      Kind::Item},
    {nullptr,     "History1",  "编辑(&E)",      Kind::Menu},
    {"History1",  "Undo1",     "撤销(&U)",      Kind::Item},
    {"History1",  "Redo1",     "重做(&R)",      Kind::Item},
    {nullptr,     "sgse1",     "编辑(&P)",      Kind::Menu},
    {"sgse1",     "gs1",       "频率读出(&R)",  Kind::Item},
    {"sgse1",     "N2",        "频率写入(&W)",  Kind::Item},
    {"sgse1",     "N3",        nullptr,         Kind::Separator},
    {"sgse1",     "N4",        "信道编辑(&E)",  Kind::Item},
    {"sgse1",     "N5",        "功能选项(&Y)",  Kind::Item},
    {"sgse1",     "DTMF1",     "DTMF",          Kind::Item},
    {"sgse1",     "N6",        nullptr,         Kind::Separator},
    {"sgse1",     "N8",        "信道",          Kind::Item},
    {"sgse1",     "N9",        "侧键设定",      Kind::Item},
    {"sgse1",     "N10",       nullptr,         Kind::Separator},
    {"sgse1",     "T1",        "其它功能(&T)",  Kind::Item},
    {nullptr,     "N7",        "选项",          Kind::Menu},
    {"N7",        "gsegs1",    "通信端口(&C)",  Kind::Menu},
    {"gsegs1",    "COM11",     "COM(&1)",       Kind::Choice},
    {"gsegs1",    "COM21",     "COM(&2)",       Kind::Choice},
    {"gsegs1",    "COM31",     "COM(&3)",       Kind::Choice},
    {"gsegs1",    "COM41",     "COM(&4)",       Kind::Choice},
    {"gsegs1",    "N14",       nullptr,         Kind::Separator},
    {"gsegs1",    "PortList1", "本机串口...",   Kind::Item},
    {"N7",        "N11",       "通信方式",      Kind::Menu},
    {"N11",       "N12",       "单头通信",      Kind::Choice},
    {"N11",       "N13",       "双头通信",      Kind::Choice},
    {"N7",        "FastLink1", "快速通信",      Kind::Toggle},
    {"N7",        "Language1", "Language",      Kind::Menu},
    {"Language1", "Chinese1",  "中文",          Kind::Choice},
    {"Language1", "English1",  "English",       Kind::Choice},
    {"Language1", "Chinese2",  "中文(繁體)",    Kind::Choice},
    {"N7",        "S1",        "皮肤(&S)",      Kind::Menu},
    {"S1",        "sk1",       "蓝色一族",      Kind::Choice},
    {"S1",        "sk2",       "钢板",          Kind::Choice},
    {"S1",        "sk3",       "咖啡",          Kind::Choice},
    {nullptr,     "H1",        "帮助(&H)",      Kind::Menu},
    {"H1",        "H2",        "帮助(&H)...",   Kind::Item},
    {"H1",        "A1",        "关于(&A)...",   Kind::Item},
};

// Keys for the action named by name; the constructor adds the alternative as a second sequence.
struct Shortcut {
    const char* name;
    QKeyCombination keys;
    QKeyCombination alternative; // none when empty
};

// Each name must match an action in kMenu, because the constructor uses the looked-up action
// without checking it.
const Shortcut kShortcuts[] = {
    {"fsef1",   Qt::CTRL | Qt::Key_N,            {}},
    {"rsgg1",   Qt::CTRL | Qt::Key_O,            {}},
    {"segs1",   Qt::CTRL | Qt::Key_S,            {}},
    {"SaveAs1", Qt::CTRL | Qt::SHIFT | Qt::Key_S, {}},
    {"Undo1",   Qt::CTRL | Qt::Key_Z,            {}},
    {"Redo1",   Qt::CTRL | Qt::Key_Y,            Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
};
// clang-format on

} // namespace

// The bar is the QObject parent, so this object lives as long as the bar does.
MainMenu::MainMenu(QMenuBar* bar) : QObject(bar) {
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // One group per parent menu name. The groups are owned by their menus, so this hash only needs
    // to live while the menu is built.
    QHash<QString, QActionGroup*> groups;
    for (const MenuEntry& e : kMenu) {
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        // Top-level entries have no parent and are added to the bar itself.
        QMenu* parent = e.parent ? m_menus.value(QString::fromLatin1(e.parent)) : nullptr;
        if (e.kind == Kind::Menu) {
            QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            m_menus.insert(name, menu);
            continue;
        }
        // A separator is an action too, so it gets its name and is stored like any other entry.
        QAction* action =
            e.kind == Kind::Separator ? parent->addSeparator() : parent->addAction(caption);
        action->setObjectName(name);
        if (e.kind == Kind::Choice || e.kind == Kind::Toggle)
            action->setCheckable(true);
        if (e.kind == Kind::Choice) {
            // The first time a parent name is seen, this inserts a null pointer and the group is
            // made below. For example, COM11 through COM41 all share the group for their port
            // submenu, while N12 and N13 share another.
            QActionGroup*& group = groups[QString::fromLatin1(e.parent)];
            if (!group)
                group = new QActionGroup(parent);
            group->addAction(action);
        }
        m_actions.insert(name, action);
    }
    for (const Shortcut& s : kShortcuts) {
        // The first key sequence always goes in; the alternative is added as a second sequence
        // when it has one.
        QList<QKeySequence> keys{QKeySequence(s.keys)};
        // A default-constructed QKeyCombination holds Qt::Key_unknown. So only Redo1 gets two
        // sequences: Ctrl+Y and Ctrl+Shift+Z.
        if (s.alternative.key() != Qt::Key_unknown)
            keys += QKeySequence(s.alternative);
        m_actions.value(QString::fromLatin1(s.name))->setShortcuts(keys);
    }
}

} // namespace rq
