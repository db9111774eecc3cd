#pragma once

#include "library/kit/gorev.h"
#include "library/kit/kayit.modeli.h"

#include <QListView>
#include <QPersistentModelIndex>

#include <functional>

class QAbstractItemDelegate;
class QFrame;

// The question before a line goes: ShowDialogs::showOnay ("Vazgeç" and the red confirm button),
// or with evetHayir ShowDialogs::showAlert's "Evet" / "Hayır". Either starts with the keyboard
// on the answer that keeps the line, and Enter answers it.
struct SilmeSorusu {
    QString baslik = QStringLiteral("Satır silinsin mi?");
    QString mesaj;
    QString onayMetni = QStringLiteral("Sil");
    bool evetHayir = false;
};

// What a line list does with its lines; each is optional (without `sil` nothing deletes,
// without `tasi` nothing moves). The record handed over is a copy: the callback may reload the
// model.
template<typename T>
struct SatirEylemleri {
    std::function<void(const T&)> ac;           // Enter, Space or a click on the row: its dialog
    std::function<void(const T&)> sil;          // after the question's acting answer
    std::function<SilmeSorusu(const T&)> soru;  // none: "Satır silinsin mi?"
    // Alt+↑ / Alt+↓ or a drag: `hedef` is the row the line ends on.
    std::function<void(const T&, int hedef)> tasi;
    // Where the delegate draws the row's delete button: a click there deletes, at once unless
    // silYeriSorar (the Delete key always asks).
    std::function<QRect(const QRect& satir, const QModelIndex&)> silYeri;
    bool silYeriSorar = false;
    // A handle: a press there starts a drag at once. Without one a drag starts anywhere on the
    // row once the pointer moved a little; either way a drag never opens the line.
    std::function<QRect(const QRect& satir, const QModelIndex&)> tutamak;
};

// An editable list of lines over a KayitModeli<T> (the invoice's and the quote's lines): the
// page gives its model, its delegate and what to do; the list owns the keys and clicks.
//   kalemler_ = new SatirListesi(this);
//   kalemler_->kur(model_, new FaturaSatirDelegate(model_, kalemler_),
//                  SatirEylemleri<FaturaSatiri>{.ac = [this](const FaturaSatiri& s) { _duzenle(s.anahtar); },
//                                               .sil = [this](const FaturaSatiri& s) { durum_->kalemSil(durum_->siraBul(s.anahtar)); }});
// A line is known by its record's id across the question: when the rows changed meanwhile, the
// line asked about goes (or nothing, when it is gone). A reader (setSaltOkunur) opens, deletes
// and moves nothing, and Enter, Space and Delete stop at the list. The drop line of a drag is
// named "birakmaYeri".
class SatirListesi : public QListView {
    Q_OBJECT
public:
    explicit SatirListesi(QWidget* parent = nullptr);

    template<typename T>
    void kur(KayitModeli<T>* model, QAbstractItemDelegate* delegate, SatirEylemleri<T> e);

    void setSaltOkunur(bool on);
    [[nodiscard]] bool saltOkunur() const { return saltOkunur_; }

    // The list as tall as its rows inside a scrolling form: hidden without rows (`bos` shown in
    // its place), and the keyboard's row brought into sight in the form's scroll area. A `bos`
    // given without a parent is the list's own: shown inside the list, which then stays.
    void setBoyuSatirlarca(QWidget* bos = nullptr);

    // A delete question is open: another waits until it is answered.
    [[nodiscard]] bool soruyor() const { return soruyor_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The typed callbacks by row.
    struct Baglar {
        std::function<void(int)> ac;
        std::function<void(int)> sil;
        std::function<SilmeSorusu(int)> soru;
        std::function<void(int, int)> tasi;
        std::function<qint64(int)> kimlik;
        std::function<int(qint64)> satir;
        std::function<QRect(const QRect&, const QModelIndex&)> silYeri;
        std::function<QRect(const QRect&, const QModelIndex&)> tutamak;
        bool silYeriSorar = false;
    };
    void baglariKur(Baglar b);
    Kit::Gorev silmeyiSor(int satir, bool sor);
    void tasi(int eski, int hedef);
    void boyKur();
    void imleciKur();
    void gorunureGetir(const QModelIndex& i);
    [[nodiscard]] int bosluk(const QPoint& p) const;
    void birakmaYeriniGoster(int bosluk);
    void surukleBitir(bool birak);

    Baglar b_;
    bool saltOkunur_ = false;
    bool soruyor_ = false;
    bool boyuSatirlarca_ = false;
    QWidget* bos_ = nullptr;
    bool bosIcinde_ = false;  // bos_ is a child of the list, over its rows' place
    QPersistentModelIndex basilan_;
    bool silYerindeBasildi_ = false;
    // A drag: the row taken, where the press was, whether it moved far enough to be one.
    int surukle_ = -1;
    QPoint surukleBasi_;
    bool surukluyor_ = false;
    QFrame* birakmaYeri_ = nullptr;
};

template<typename T>
void SatirListesi::kur(KayitModeli<T>* model, QAbstractItemDelegate* delegate, SatirEylemleri<T> e)
{
    setModel(model);
    if (delegate) setItemDelegate(delegate);
    Baglar b;
    if (e.ac)
        b.ac = [model, f = std::move(e.ac)](int r) {
            const T k = model->kayit(r);
            f(k);
        };
    if (e.sil)
        b.sil = [model, f = std::move(e.sil)](int r) {
            const T k = model->kayit(r);
            f(k);
        };
    b.soru = [model, f = std::move(e.soru)](int r) { return f ? f(model->kayit(r)) : SilmeSorusu{}; };
    if (e.tasi)
        b.tasi = [model, f = std::move(e.tasi)](int r, int hedef) {
            const T k = model->kayit(r);
            f(k, hedef);
        };
    b.kimlik = [model](int r) { return model->satirKimligi(r); };
    b.satir = [model](qint64 id) { return model->satirBul(id); };
    b.silYeri = std::move(e.silYeri);
    b.tutamak = std::move(e.tutamak);
    b.silYeriSorar = e.silYeriSorar;
    baglariKur(std::move(b));
}
