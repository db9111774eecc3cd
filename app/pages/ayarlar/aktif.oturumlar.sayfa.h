#pragma once

#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.kullanici.h"
#include "library/servisler/oturum/servis.oturum.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class OturumSatirDelegate;
class OturumSatirModel;
class QLabel;
class QListView;
class QPushButton;
class SegmentliSecim;
struct OturumSatiri;

// Devices on which the signed-in user is logged in; full-rights users may switch to every open
// session of the company, grouped by user. Made through aktifOturumlarOlustur().
class AktifOturumlar : public SayfaTabani {
    Q_OBJECT
public:
    explicit AktifOturumlar(QWidget* parent = nullptr);

    [[nodiscard]] bool tamYetkili() const { return tamYetkili_; }
    [[nodiscard]] bool herkes() const { return herkes_; }
    [[nodiscard]] const QList<EntOturum>& oturumlar() const { return oturumlar_; }
    [[nodiscard]] QListView* liste() const { return liste_; }
    [[nodiscard]] OturumSatirModel* model() const { return model_; }
    [[nodiscard]] OturumSatirDelegate* delegate() const { return delegate_; }

    // The page's date and time format, "dd.MM.yyyy HH:mm".
    [[nodiscard]] static QString _tarih(const Tarih& t);
    // Relative time of t as seen at simdi ("az önce", "5 dk önce", ..., or the date itself).
    [[nodiscard]] static QString _once(const std::optional<Tarih>& t, const QDateTime& simdi);
    // Glyph name of the device icon for a device text.
    [[nodiscard]] static QString _ikon(const QString& cihaz);
    // The rows of the all-users view: users ordered by display name (plain character codes).
    [[nodiscard]] static QList<OturumSatiri> _kullaniciGruplari(const QList<EntOturum>& oturumlar, const QDateTime& simdi);
    [[nodiscard]] static QString altYazi(const EntOturum& o, const QDateTime& simdi);

protected:

private:
    QWidget* _ustBilgi();
    Durum _uygula(OturumListesi l);
    void satirlariKur();
    Kit::Gorev _kapat(EntOturum o);
    Kit::Gorev _kullaniciKapat(qint64 kullaniciId, QString ad);
    Kit::Gorev _digerleri();
    void satirTiklandi(int row);
    void gorunumSec(bool herkes);

    QList<EntOturum> oturumlar_;
    bool tamYetkili_ = false;
    bool herkes_ = false;

    QLabel* baslik_ = nullptr;
    SegmentliSecim* secim_ = nullptr;
    QPushButton* digerleri_ = nullptr;
    QListView* liste_ = nullptr;
    OturumSatirModel* model_ = nullptr;
    OturumSatirDelegate* delegate_ = nullptr;
};
