#pragma once
// "Saved" on the notice line once the server has answered: an editor that
// sends a record asks for a notice when the house announces the server's
// news of that record. The answer may come after the editor has been left,
// so the editor's opener keeps the wait, and the window the user sees when
// it comes shows the notice. A table asked for anew, or the server gone,
// ends the wait without a notice: no answer will come.
#include "MyWidget.h"
#include "mirror/House.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace home::ui {

class AnswerNotice
{
public:
    // News of one record, by its key, and the notice it brings.
    struct KeyedAnswer
    {
        void (home::House::*news)(int key);
        QString notice;
    };

    // Waits for the first of `answers` about `key`.
    static void forKey(QWidget *editor, home::House &house, int key, std::initializer_list<KeyedAnswer> answers,
                       void (home::House::*reset)())
    {
        const auto wait = start(editor, house, reset);
        for (const KeyedAnswer &answer : answers) {
            wait->connections.push_back(QObject::connect(
                &house, answer.news, wait->keeper, [wait, key, notice = answer.notice](int answered) {
                    if (answered == key)
                        wait->answer(notice);
                }));
        }
    }

    // Waits for the next `news`, whatever it carries.
    template<typename... Args>
    static void forNews(QWidget *editor, home::House &house, void (home::House::*news)(Args...), const QString &notice,
                        void (home::House::*reset)())
    {
        const auto wait = start(editor, house, reset);
        wait->connections.push_back(
            QObject::connect(&house, news, wait->keeper, [wait, notice](Args...) { wait->answer(notice); }));
    }

private:
    struct Wait
    {
        QObject *keeper = nullptr;
        std::vector<QMetaObject::Connection> connections;

        void stop()
        {
            for (const QMetaObject::Connection &connection : connections)
                QObject::disconnect(connection);
        }
        void answer(const QString &notice)
        {
            stop();
            if (MyWidget *shown = MyWidget::topmostOpen())
                shown->ShowMessage(notice);
        }
    };

    static std::shared_ptr<Wait> start(QWidget *editor, home::House &house, void (home::House::*reset)())
    {
        auto wait = std::make_shared<Wait>();
        wait->keeper = editor->parentWidget() ? static_cast<QObject *>(editor->parentWidget()) : editor;
        wait->connections.push_back(QObject::connect(&house, reset, wait->keeper, [wait] { wait->stop(); }));
        return wait;
    }
};

} // namespace home::ui
