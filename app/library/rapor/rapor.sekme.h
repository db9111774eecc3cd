#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QScrollArea;

// The untyped half of the section selector: segments "label (count)" with a small icon in a
// strip that scrolls sideways. Use RaporSekme<T>. Segments are named "sekme0", "sekme1", ...
class RaporSekmeTabani : public QWidget {
    Q_OBJECT
public:
    struct Secenek {
        QString etiket;
        qint64 adet = 0;
        QString ikon;
    };
    explicit RaporSekmeTabani(QWidget* parent = nullptr);

    [[nodiscard]] int seciliSira() const { return secili_; }
    [[nodiscard]] QList<QAbstractButton*> dugmeler() const;
    // "Borçlu cariler (12)"
    [[nodiscard]] static QString metni(const Secenek& s);

protected:
    void seceneklerKur(const QList<Secenek>& secenekler, int secili);
    // The user picked segment i, another than the selected one.
    virtual void secildi(int i) = 0;
    void resizeEvent(QResizeEvent* e) override;

private:
    void yukseklikKur();
    QScrollArea* kaydirma_;
    QWidget* serit_;
    QHBoxLayout* duzen_;
    QButtonGroup* grup_;
    int secili_ = -1;
};

// One option of the section selector.
template<typename T>
struct SekmeSecenegi {
    T deger;
    QString etiket;
    qint64 adet = 0;
    QString ikon;
};

// The section selector over a value type (a report's section enumeration). It reports the
// user's choice through onChanged and never changes the selected option itself: the caller
// shows the new choice with guncelle().
template<typename T>
class RaporSekme : public RaporSekmeTabani {
public:
    RaporSekme(QList<SekmeSecenegi<T>> secenekler, T secili, std::function<void(T)> onChanged, QWidget* parent = nullptr)
        : RaporSekmeTabani(parent), onChanged_(std::move(onChanged))
    {
        guncelle(std::move(secenekler), secili);
    }

    void guncelle(QList<SekmeSecenegi<T>> secenekler, T secili)
    {
        secenekler_ = std::move(secenekler);
        QList<Secenek> s;
        int sira = -1;
        for (qsizetype i = 0; i < secenekler_.size(); ++i) {
            const SekmeSecenegi<T>& o = secenekler_[i];
            s.append(Secenek{o.etiket, o.adet, o.ikon});
            if (o.deger == secili) sira = int(i);
        }
        seceneklerKur(s, sira);
    }
    [[nodiscard]] const QList<SekmeSecenegi<T>>& secenekler() const { return secenekler_; }

protected:
    void secildi(int i) override
    {
        if (i >= 0 && i < secenekler_.size() && onChanged_) onChanged_(secenekler_[i].deger);
    }

private:
    QList<SekmeSecenegi<T>> secenekler_;
    std::function<void(T)> onChanged_;
};
