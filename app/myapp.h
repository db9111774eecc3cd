#pragma once

#include <QWidget>

class Navigator;

// The root of the app: theme, title, translations and the navigator whose first page is the
// login screen. Built once the local store is open; never rebuilt.
class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(QWidget* parent = nullptr);
    [[nodiscard]] Navigator* navigator() const { return navigator_; }

    // The session end of the request wrapper answered on nav: a fresh login as the only route.
    static void oturumSonunaBagla(Navigator* nav);

    // Built-in control texts: Qt's Turkish catalogue unless the system prefers English.
    // Returns the chosen locale name ("tr_TR" or "en_US").
    static QString dilleriKur();

private:
    Navigator* navigator_;
};

// The bare waiting screen shown until the store is open.
class BeklemeEkrani : public QWidget {
    Q_OBJECT
public:
    explicit BeklemeEkrani(QWidget* parent = nullptr);
};
