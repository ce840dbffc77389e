#include "RegistroTestes.h"

#include "fuzz/EntradasFuzz.h"

#include "tests/SementesFuzz.h"

// The seed corpus of every fuzz target goes through the same entry function
// as the fuzzer, so the sanitized test build replays it on every run: a
// reader that crashes or leaks on one of these files fails here.
class TestFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void every_seed_file_is_read_or_refused_without_a_fault_data()
    {
        SementesFuzz::adicionarLinhas({
            {"declaracao", EntradasFuzz::declaracao},
            {"anterior", EntradasFuzz::anterior},
            {"recibo", EntradasFuzz::recibo},
            {"controlbin", EntradasFuzz::controlBin},
        });
    }

    void every_seed_file_is_read_or_refused_without_a_fault()
    {
        QFETCH(QString, arquivo);
        QFETCH(SementesFuzz::Entrada, entrada);
        SementesFuzz::repetir(arquivo, entrada);
    }

    void the_sound_seeds_reach_the_declaration()
    {
        // The seeds of a sound backup copy and of last year's file are not
        // merely refused: they fill a declaration.
        for (const QString& semente : {QStringLiteral("declaracao/copia_completa.DBK"), QStringLiteral("anterior/completa.F2B")}) {
            IFachadaVAXO& fachada = EntradasFuzz::fachada();
            if (const IdDeclaracaoPtr existente = fachada.obterIdDeclaracao(QStringLiteral("11144477735")))
                fachada.excluirDeclaracao(*existente);
            QFile f(SementesFuzz::pastaCorpus(semente));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            if (semente.startsWith(u'd'))
                EntradasFuzz::declaracao(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
            else
                EntradasFuzz::anterior(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
            QVERIFY2(fachada.obterIdDeclaracao(QStringLiteral("11144477735")), qPrintable(semente));
        }
    }
};

VAXO_REGISTRAR_TESTE(TestFuzzCorpus)

#include "TestFuzzCorpus.moc"
