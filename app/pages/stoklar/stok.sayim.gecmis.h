#pragma once

#include "library/json/json.h"
#include "library/kit/sayfa.tabani.h"

#include <QSet>

class ListeKartListesi;
class QLabel;
class QPushButton;

// The past counts in the server's order, each with its "Geri al" button; the content of the
// history dialog. The page does the undo and removes the entry once the server confirmed it;
// "Kapat" closes the dialog.
// Objects: "sayimGecmisi", "gecmisListesi", "gecmisBos", "kapat".
class SayimGecmisi : public SayfaTabani {
    Q_OBJECT
public:
    explicit SayimGecmisi(QList<JsonNesne> sayimlar, QWidget* parent = nullptr);

    [[nodiscard]] ListeKartListesi* liste() const { return liste_; }
    [[nodiscard]] int sayimSayisi() const { return int(sayimlar_.size()); }
    void kaldir(qint64 sayimNo);
    // The keyboard on the entries (Delete undoes the current one), or on "Kapat" without any.
    void odakla();
    // An undo runs: its button ignores further presses.
    void setMesgul(qint64 sayimNo, bool on)
    {
        if (on) mesgul_.insert(sayimNo);
        else mesgul_.remove(sayimNo);
    }
    [[nodiscard]] bool mesgul(qint64 sayimNo) const { return mesgul_.contains(sayimNo); }

    [[nodiscard]] static QString baslik(const JsonNesne& sayim);
    [[nodiscard]] static QString altYazi(const JsonNesne& sayim);
    [[nodiscard]] static qint64 numara(const JsonNesne& sayim);

Q_SIGNALS:
    void geriAlIstendi(qint64 sayimNo);

protected:
    QWidget* ilkOdak() const override;

private:
    void kur();

    QList<JsonNesne> sayimlar_;
    QSet<qint64> mesgul_;
    ListeKartListesi* liste_ = nullptr;
    QLabel* bos_ = nullptr;
    QPushButton* kapat_ = nullptr;
};
