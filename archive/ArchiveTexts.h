#pragma once

#include "archive/QuotedText.h"
#include "archive/WebAddress.h"

#include <QString>

namespace qv::archivetext {

// Messages, titles and captions of archive maintenance, kept in one place so the
// window and the store show the same words.

// Draw writes.
inline QString saveTitle()
{
    return QStringLiteral("Salvataggio estrazione");
}
inline QString saved()
{
    return QStringLiteral("Dati salvati correttamente. Ricarico archivio.");
}
inline QString modified()
{
    return QStringLiteral("Modifica effettuata. Ricarico archivio.");
}
inline QString deleted()
{
    return QStringLiteral("Estrazione cancellata. L'archivio verrà ricaricato.");
}
inline QString deleteTitle()
{
    return QStringLiteral("Sistemazione Archivio estrazioni");
}
inline QString deleteAskTitle()
{
    return QStringLiteral("Eliminazione record");
}
inline QString anomalyTitle()
{
    return QStringLiteral("Anomalia archivio");
}
inline QString duplicateDate()
{
    return QStringLiteral("Attenzione probabilmente hai inserito una data già memorizzata...");
}
inline QString notFound()
{
    return QStringLiteral("Elemento non trovato. Possibile anomalia");
}
// A write that stands while the draw table could not be read again afterwards.
inline QString reloadFailed(const QString &detail)
{
    return QStringLiteral("I dati sono stati scritti nell'archivio, ma il ricaricamento delle estrazioni non è "
                          "riuscito: ") +
           detail + QStringLiteral(". Le finestre mostrano ancora le estrazioni di prima della modifica.");
}
inline QString windowOpenFailed(const QString &detail)
{
    return QStringLiteral("Impossibile aprire la gestione archivio: ") + detail;
}

// The questions asked before a write; dates as "dd/mm/yyyy".
inline QString confirmSave(const QString &date)
{
    return QStringLiteral("Confermi il salvataggio dell'estrazione del ") + date + QStringLiteral(" ?");
}
inline QString confirmModify(const QString &date)
{
    return QStringLiteral("Confermi la modifica dell'estrazione del ") + date +
           QStringLiteral(" ?  La modifica è relativa agli estratti e viene mantenuta la stessa data.");
}
inline QString confirmDelete(const QString &date)
{
    return QStringLiteral("Attenzione: sarà eliminata l'estrazione del ") + date + QStringLiteral(".  Confermi ?");
}

// Update check and apply.
inline QString stepFetch()
{
    return QStringLiteral("Collegamento al sito");
}
inline QString stepRead()
{
    return QStringLiteral("Elenco nuove estrazioni");
}
inline QString stepCompare()
{
    return QStringLiteral("Controllo estrazioni mancanti");
}
inline QString stepFailed(const QString &step)
{
    return QStringLiteral("Attenzione qualcosa è andato strorto nella procedura ") + step;
}
inline QString noticeTitle()
{
    return QStringLiteral("Avviso");
}
inline QString wrongFileFormat()
{
    return QStringLiteral("Attenzione, sembra che il file non sia del formato corretto");
}
inline QString updateTitle()
{
    return QStringLiteral("Aggiornamento archivio");
}
inline QString nothingToUpdate()
{
    return QStringLiteral("Non ci sono estrazioni da aggiornare.");
}
inline QString updateSaved()
{
    return QStringLiteral("Dati salvati correttamente.");
}
inline QString updateGridHeader()
{
    return QStringLiteral(
        "|Data    estraz   |Bari|Cagliari|Firenze|Genova|Milano|Napoli|Palermo|Roma|Torino|Venezia|Nazionale");
}
inline QString updateFileFilter()
{
    return QStringLiteral("File di testo (*.Txt)");
}

// Exports and stored settings.
inline QString storedTitle()
{
    return QStringLiteral("Salvataggio");
}
inline QString stored()
{
    return QStringLiteral("Salvataggio effettuato");
}
inline QString rapidestroMissing()
{
    return QStringLiteral("Attenzione Rapidestro non presente.");
}
inline QString iiiFilter()
{
    return QStringLiteral("File di archivio (*.iii)");
}
inline QString nationalFilter()
{
    return QStringLiteral("File di archivio (*.Txt)");
}

// Download of the update text.
inline QString fetchTimedOut(int seconds)
{
    return QStringLiteral("Il sito non ha risposto entro %1 secondi.").arg(seconds);
}
// The site answered but was still sending when the time ran out.
inline QString fetchStillSending(int seconds, qint64 received)
{
    return QStringLiteral("Il sito ha risposto ma dopo %1 secondi stava ancora inviando il testo (ricevuti %2 byte): "
                          "scaricamento interrotto.")
        .arg(seconds)
        .arg(received);
}
inline QString fetchTooLarge(qint64 bytes)
{
    return QStringLiteral("Il testo scaricato supera %1 byte: non è un testo di estrazioni.").arg(bytes);
}
// The text is asked for uncompressed: a compressed one cannot be told whole from cut short.
inline QString fetchCompressed(const QString &encoding)
{
    return QStringLiteral("Il sito ha inviato il testo compresso (%1) benché sia stato chiesto non compresso: non si "
                          "può verificare che sia arrivato intero, quindi non viene usato.")
        .arg(readableText(encoding));
}
inline QString fetchIncomplete(qint64 received, qint64 declared)
{
    return QStringLiteral("Il testo è arrivato incompleto: %1 byte dei %2 annunciati dal sito.")
        .arg(received)
        .arg(declared);
}
inline QString fetchTooManyRedirects(int most)
{
    return QStringLiteral("Il sito rimanda ad altri indirizzi più di %1 volte di seguito (forse da un indirizzo a se "
                          "stesso): scaricamento interrotto.")
        .arg(most);
}
inline QString fetchRedirectNotWeb(const QString &target)
{
    return QStringLiteral("Il sito rimanda a un indirizzo che non è http o https (%1): rinvio rifiutato.")
        .arg(quotedText(target));
}
inline QString fetchRedirectInsecure(const QString &target)
{
    return QStringLiteral("Il sito rimanda da un indirizzo https a uno non protetto (%1): rinvio rifiutato.")
        .arg(quotedText(target));
}
// A redirect status with no address to go to.
inline QString fetchRedirectNowhere(int status)
{
    return QStringLiteral("Il sito rimanda a un altro indirizzo (codice HTTP %1) senza dire quale: scaricamento "
                          "interrotto.")
        .arg(status);
}
// An answer with no text, or only blanks and line breaks: nothing to check, and not a
// sign that the archive is up to date.
inline QString fetchNoText()
{
    return QStringLiteral("Il sito ha risposto senza inviare alcun testo (risposta vuota o di soli spazi e a capo): "
                          "Estr_Agg.txt resta com'era.");
}
// A fetched text in which no line is a draw is not kept: the last text stays.
inline QString fetchedNoDraw(bool webPage, int line, const QString &reason)
{
    const QString what = webPage ? QStringLiteral("Il sito ha inviato una pagina web, non il testo delle estrazioni")
                                 : QStringLiteral("Nessuna riga del testo scaricato è un'estrazione");
    return what + QStringLiteral(" (riga %1: %2). Estr_Agg.txt resta com'era.").arg(line).arg(reason);
}
inline QString fetchHttpStatus(int status, const QString &reason)
{
    return QStringLiteral("Il sito ha risposto con il codice HTTP %1 %2")
        .arg(status)
        .arg(readableText(reason))
        .trimmed();
}
inline QString fetchNetworkError(const QString &reason)
{
    return QStringLiteral("Errore di rete: %1").arg(reason);
}
inline QString updateFileTitle()
{
    return QStringLiteral("Aggiorna da file");
}

// The site link and the stored address.
inline QString siteTitle()
{
    return QStringLiteral("Collegamento al sito");
}
inline QString siteEmpty()
{
    return QStringLiteral("Nessun indirizzo Internet impostato.");
}
inline QString siteNotWeb(const QString &address)
{
    return QStringLiteral("Si possono aprire solo indirizzi http o https: \"%1\" non lo è.").arg(address);
}
// Why an address was refused, as a clause that follows a frame.
inline QString addressFault(WebAddressFault fault, const QString &address)
{
    switch (fault) {
    case WebAddressFault::Port:
        return QStringLiteral("la porta di \"%1\" non è valida: va scritta come un numero da 1 a 65535, senza zeri "
                              "iniziali")
            .arg(address);
    case WebAddressFault::Host:
        return QStringLiteral("\"%1\" non è un indirizzo IPv4 valido: un indirizzo di sole cifre e punti ha quattro "
                              "numeri da 0 a 255")
            .arg(address);
    case WebAddressFault::None:
    case WebAddressFault::NotWeb:
        break;
    }
    return QStringLiteral("\"%1\" non è un indirizzo http o https").arg(address);
}
// The message for an address refused as a web page to open or store.
inline QString siteRefused(WebAddressFault fault, const QString &address)
{
    if (fault == WebAddressFault::Port || fault == WebAddressFault::Host)
        return QStringLiteral("Indirizzo non valido: %1.").arg(addressFault(fault, address));
    return siteNotWeb(address);
}
inline QString siteNotOpened(const QString &address)
{
    return QStringLiteral("Impossibile aprire il browser sull'indirizzo %1").arg(address);
}

// Export dialogs.
inline QString iiiSaveTitle()
{
    return QStringLiteral("Salva in formato Cartavela 3");
}
inline QString nationalSaveTitle()
{
    return QStringLiteral("Salva Nazionale formato testo");
}
inline QString dati32Note(const QString &folder)
{
    return QStringLiteral("Attenzione, questo file deve essere obbligatoriamente salvato nella cartella %1 .....")
        .arg(folder);
}

// Year calendar legend.
inline QString calendarLegend()
{
    return QStringLiteral("1=(D) Domenica  2=(L) Lunedì   3=(M) Martedì  4=(m) Mercoledì  5=(G) Giovedì  6=(V) "
                          "Venerdì  7=(S) Sabato");
}

}  // namespace qv::archivetext
