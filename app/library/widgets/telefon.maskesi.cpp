/*
 * Reformats a phone field after an edit. uygula reduces the old and new text to their digits,
 * settles which digits remain, lets bicimle lay them into the mask and puts the cursor back by
 * counting digits, since character positions shift when mask characters come and go.
 */
#include "library/widgets/telefon.maskesi.h"

namespace {

bool rakam(QChar c) { return c >= u'0' && c <= u'9'; }

QString rakamlariAl(const QString& metin)
{
    QString s;
    for (QChar c : metin)
        if (rakam(c))
            s.append(c);
    return s;
}

int rakamSay(const QString& metin, int bitis)
{
    int n = 0;
    for (int i = 0; i < bitis && i < metin.size(); ++i)
        if (rakam(metin[i]))
            ++n;
    return n;
}

}  // namespace

TelefonMaskesi::TelefonMaskesi(QString maske) : maske_(std::move(maske))
{
    kapasite_ = int(maske_.count(u'#'));
}

// Stops when the digits run out, so no mask characters trail: with "### ##", "123" stays "123" and
// "1234" gives "123 4".
QString TelefonMaskesi::bicimle(const QString& rakamlar) const
{
    QString sonuc;
    int i = 0;
    for (QChar m : maske_) {
        if (i >= rakamlar.size())
            break;
        if (m == u'#')
            sonuc.append(rakamlar[i++]);
        else
            sonuc.append(m);
    }
    return sonuc;
}

TelefonMaskesi::Sonuc TelefonMaskesi::uygula(const QString& eski, const QString& yeni, int imlec, bool geriSil) const
{
    QString rakamlar = rakamlariAl(yeni);
    const QString eskiRakamlar = rakamlariAl(eski);
    int once = rakamSay(yeni, imlec);  // digits left of the cursor

    if (rakamlar == eskiRakamlar && yeni.size() < eski.size()) {
        // Only mask characters were removed: take the neighbouring digit with them.
        if (geriSil && once > 0) {
            // Backspace over the space in "123 4" leaves "1234" with three digits before the
            // cursor; the 3 goes too, giving "124". Otherwise formatting would just restore the
            // space.
            rakamlar.remove(once - 1, 1);
            --once;
        } else if (!geriSil && once < rakamlar.size()) {
            rakamlar.remove(once, 1);
        }
    } else if (rakamlar.size() > kapasite_ && eskiRakamlar.size() >= kapasite_) {
        // A full mask takes no more digits: the edit is refused.
        const int eklenen = int(yeni.size() - eski.size());
        return {eski, qBound(0, imlec - qMax(0, eklenen), int(eski.size()))};
    }
    // Reached when the old text still had room, as with a long paste: the surplus is cut from the
    // end.
    if (rakamlar.size() > kapasite_)
        rakamlar.truncate(kapasite_);
    // After a cut the count may exceed the digits left, and the search below would find no match.
    once = qMin(once, int(rakamlar.size()));

    Sonuc s;
    s.metin = bicimle(rakamlar);
    if (once == 0) {
        s.imlec = 0;
        // Keep the cursor in front of the first digit, after any leading mask characters.
        while (s.imlec < s.metin.size() && !rakam(s.metin[s.imlec]))
            ++s.imlec;
        if (rakamlar.isEmpty())
            s.imlec = int(s.metin.size());
        return s;
    }
    int sayac = 0;
    for (int i = 0; i < s.metin.size(); ++i) {
        // The cursor lands right after its digit, before any mask character that follows.
        if (rakam(s.metin[i]) && ++sayac == once) {
            s.imlec = i + 1;
            break;
        }
    }
    return s;
}
