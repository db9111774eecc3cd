#pragma once

#include "library/rapor/rapor.bicim.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFrame>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace Kit {
class TekIslem;
}

// Display controls shared by the reports, the stock count and the error log. They show what
// they are given and report the user's actions through their callbacks; none talks to the server.

// Title and subtitle beside an icon tile, then the spreadsheet button (only with onExcel) and the
// refresh button. The export runs one at a time: its button is off until it ends, so a double
// click builds one workbook and opens one save dialog.
// Names: "raporBaslik", "raporAltBaslik", "raporExcel", "raporYenile".
struct RaporBaslikAyarlari {
    QString baslik;
    QString altBaslik;
    QString ikon;  // glyph name
    QColor renk;
    std::function<QCoro::Task<void>()> onExcel;  // empty: no spreadsheet button
    std::function<void()> onYenile;
};

class RaporBaslik : public QFrame {
    Q_OBJECT
public:
    explicit RaporBaslik(RaporBaslikAyarlari ayarlar, QWidget* parent = nullptr);

    void setAltBaslik(const QString& metin);
    // Shows the spreadsheet button with this action, or hides it when the action is empty.
    void setOnExcel(std::function<QCoro::Task<void>()> onExcel);
    [[nodiscard]] bool excelCalisiyor() const;
    [[nodiscard]] QPushButton* excelButonu() const { return excel_; }
    [[nodiscard]] QToolButton* yenileButonu() const { return yenile_; }

private:
    RaporBaslikAyarlari a_;
    QLabel* alt_ = nullptr;
    QPushButton* excel_ = nullptr;
    QToolButton* yenile_ = nullptr;
    Kit::TekIslem* excelIslemi_ = nullptr;
};

// Search field with a search icon; keeps its own text and calls onChanged after every change.
// Name of the line edit: "raporArama".
class RaporArama : public QFrame {
    Q_OBJECT
public:
    RaporArama(const QString& ipucu, std::function<void(const QString&)> onChanged, QWidget* parent = nullptr);
    [[nodiscard]] QLineEdit* kutu() const { return kutu_; }

private:
    QLineEdit* kutu_;
};

// A date shown like a dense input with a calendar icon; a press runs onTap, the box changes
// nothing itself. Name: "raporTarihKutu".
class RaporTarihKutu : public QFrame {
    Q_OBJECT
public:
    RaporTarihKutu(const QString& etiket, std::optional<QDate> tarih, std::function<void()> onTap,
                   QWidget* parent = nullptr);
    void setTarih(std::optional<QDate> tarih);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QLabel* deger_;
    std::function<void()> onTap_;
};

// A note box: the warning look (amber) or the information look (blue). Name: "raporNot".
class RaporNot : public QFrame {
    Q_OBJECT
public:
    RaporNot(const QString& metin, bool uyari, QWidget* parent = nullptr);
    void setNot(const QString& metin, bool uyari);
    [[nodiscard]] QString metin() const;
    [[nodiscard]] bool uyari() const { return uyari_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* ikon_;
    QLabel* metin_;
    bool uyari_ = false;
};

// Quick-range chips in a wrapping row, 8 apart and 6 between rows; a press calls back with the
// chip's key. Each chip is a "raporCipi" button with its label as text.
class RaporCipleri : public QWidget {
    Q_OBJECT
public:
    struct Cip {
        QString anahtar;
        QString etiket;
    };
    RaporCipleri(const QList<Cip>& cipler, std::function<void(const QString&)> onTap, QWidget* parent = nullptr);
    [[nodiscard]] QList<QAbstractButton*> dugmeler() const { return dugmeler_; }

private:
    QList<QAbstractButton*> dugmeler_;
};

// The date picker of the reports: 2020-01-01 to 2100-01-01, "İptal" and "Seç"; the picked day at
// local midnight, none when cancelled.
QCoro::Task<std::optional<QDateTime>> raporTarihSec(QWidget* baglam, QDate ilk, QString yardim);
