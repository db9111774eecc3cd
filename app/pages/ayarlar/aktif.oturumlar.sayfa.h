#pragma once

#include "library/models/ent.kullanici.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class DaireselGosterge;
class OturumSatirDelegate;
class OturumSatirModel;
class QButtonGroup;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
struct OturumSatiri;

// Devices on which the signed-in user is logged in; full-rights users may switch to every open
// session of the company, grouped by user. Made through aktifOturumlarOlustur().
class AktifOturumlar : public QWidget {
    Q_OBJECT
public:
    explicit AktifOturumlar(bool ayriSayfa, QWidget* parent = nullptr);

    [[nodiscard]] bool ayriSayfa() const { return ayriSayfa_; }
    [[nodiscard]] bool yukleniyor() const { return yukleniyor_; }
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

    QCoro::Task<void> _yukle();

private:
    QWidget* _ustBilgi();
    void ekraniKur();
    void satirlariKur();
    QCoro::Task<void> _kapat(EntOturum o);
    QCoro::Task<void> _kullaniciKapat(qint64 kullaniciId, QString ad);
    QCoro::Task<void> _digerleri();
    QCoro::Task<bool> _onay(QString baslik, QString metin, QString onayMetni);
    void _bildir(const QString& metin);
    void satirTiklandi(int row);
    void gorunumSec(bool herkes);

    bool ayriSayfa_;
    QList<EntOturum> oturumlar_;
    bool tamYetkili_ = false;
    bool herkes_ = false;
    bool yukleniyor_ = true;
    int nesil_ = 0;  // only the latest load applies

    QLabel* baslik_ = nullptr;
    QWidget* secim_ = nullptr;
    QButtonGroup* secimGrubu_ = nullptr;
    QPushButton* digerleri_ = nullptr;
    QStackedWidget* govde_ = nullptr;
    DaireselGosterge* gosterge_ = nullptr;
    QWidget* bos_ = nullptr;
    QListView* liste_ = nullptr;
    OturumSatirModel* model_ = nullptr;
    OturumSatirDelegate* delegate_ = nullptr;
};
