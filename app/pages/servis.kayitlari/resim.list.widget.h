#pragma once

#include "library/kit/kit.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;
class QWidget;

// The pictures the server keeps for one service record, and the upload of new ones. Chosen
// pictures wait in the upload box until "Yükle" sends them in one multipart request; a success
// takes out only the pictures that were sent. A picture opens large, zoomable. Pictures are
// added and uploaded only with write rights on the service module.
//
// Objects: "resimListWidget", "yuklemeKutusu", "yuklemeBasligi", "secilenler" (the strip of chosen
// pictures, each a "secilen" with its own remove button "kaldir"), "yukle", "gorselDurumu"
// (progress, failure or empty text), "gorseller" (the grid), "gorselEkle", "kapat".
class ResimListWidget : public SayfaTabani {
    Q_OBJECT
public:
    explicit ResimListWidget(qint64 kayitId, QWidget* parent = nullptr);

    // Adds chosen pictures (the gallery's answer) to the upload box, in order.
    void secilenleriEkle(const QStringList& yollar);
    [[nodiscard]] QStringList secilenler() const;
    [[nodiscard]] bool yukleniyorMu() const { return yukleniyor_; }
    [[nodiscard]] QListWidget* grid() const { return grid_; }
    // The chosen pictures' tiles in the upload box, in the order chosen.
    [[nodiscard]] QList<QWidget*> secilenKutulari() const;
    // A grid cell's state (Qt::UserRole + 2): the picture still on its way, shown, or not loadable.
    enum class Hucre { Yukleniyor = 0, Gosteriliyor = 1, Bozuk = 2 };

    Kit::Gorev fetchImages();
    Kit::Gorev yukleIs();
    Kit::Gorev kameradanCek();
    Kit::Gorev galeridenSec();
    Kit::Gorev buyukResim(QString yol);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Secilen {
        int no;
        QString yol;
    };
    void kutuyuYaz();
    void kaynakSec();
    Kit::Gorev resimYukle(int nesil, int satir, QUrl adres);
    Kit::Gorev onizlemeYukle(int no, QString yol);
    [[nodiscard]] int hucreBoyu() const;
    void hucreleriOlc();
    void kaldir(int no);

    qint64 kayitId_;
    QList<Secilen> secilen_;
    QHash<int, QImage> onizlemeler_;  // the chosen pictures as read, by their number
    int sonNo_ = 0;
    bool yazar_;  // write rights on the service module: may add and upload pictures
    bool yukleniyor_ = false;
    int nesil_ = 0;
    QWidget* kutu_ = nullptr;
    QLabel* kutuBasligi_ = nullptr;
    QWidget* secilenSeridi_ = nullptr;
    QHBoxLayout* secilenDuzeni_ = nullptr;
    QPushButton* yukle_ = nullptr;
    QStackedWidget* alan_ = nullptr;
    QLabel* durumMetni_ = nullptr;
    QListWidget* grid_ = nullptr;
    QPushButton* ekle_ = nullptr;
    QTimer* donme_ = nullptr;  // turns the progress circles of the cells still loading
};

// One picture, fitted whole on black; the wheel with Ctrl, + and - zoom from half to four times.
//
// Objects: "gorselBuyuk", "buyukResim", "kapat".
class GorselBuyuk : public SayfaTabani {
    Q_OBJECT
public:
    explicit GorselBuyuk(QUrl adres, QWidget* parent = nullptr);
    [[nodiscard]] double olcek() const { return olcek_; }
    void yakinlastir(double carpan);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Kit::Gorev getir(QUrl adres);
    void ciz();

    QLabel* resim_ = nullptr;
    QPixmap kaynakResim_;
    double olcek_ = 1.0;
};
