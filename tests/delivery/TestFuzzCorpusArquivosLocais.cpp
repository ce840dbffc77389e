#include "RegistroTestes.h"

#include "fuzz/EntradasFuzzArquivosLocais.h"

#include "tests/SementesFuzz.h"

// The seeds of the reference tables, VAXO2003.INI and the XML store go
// through the fuzz targets' entry functions in the sanitized build, like the
// other readers' seeds.
class TestFuzzCorpusArquivosLocais : public QObject {
    Q_OBJECT

private slots:
    void every_seed_file_is_read_or_refused_without_a_fault_data()
    {
        SementesFuzz::adicionarLinhas({
            {"tabela", EntradasFuzz::tabela},
            {"ini", EntradasFuzz::ini},
            {"armazem", EntradasFuzz::armazem},
            {"itens", EntradasFuzz::itens},
        });
    }

    void every_seed_file_is_read_or_refused_without_a_fault()
    {
        QFETCH(QString, arquivo);
        QFETCH(SementesFuzz::Entrada, entrada);
        SementesFuzz::repetir(arquivo, entrada);
    }

    void a_sound_store_seed_is_opened_and_copied()
    {
        // The store seeds are the model's own files: put back unchanged, the
        // declaration opens and its backup copy is written.
        const QString copia = EntradasFuzz::pasta().filePath(QStringLiteral("CopiasArmazem/22233344405-VAXO-2003-2002-ORIGI.DBK"));
        QFile::remove(copia);
        SementesFuzz::repetir(SementesFuzz::pastaCorpus(QStringLiteral("armazem/dec")), EntradasFuzz::armazem);
        QVERIFY2(QFileInfo(copia).size() > 0, qPrintable(copia));
    }
};

VAXO_REGISTRAR_TESTE(TestFuzzCorpusArquivosLocais)

#include "TestFuzzCorpusArquivosLocais.moc"
