#include "RegistroExemploTXT.h"
#include "RegistroTestes.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "delivery/DocumentoTXT.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class DocumentoExemploTXT : public DocumentoTXT {
public:
    using DocumentoTXT::DocumentoTXT;

    QStringList gerarLinhas(const ListaRegistrosTXT& registros) const override
    {
        QStringList linhas;
        for (const auto& registro : registros)
            linhas.append(registro->getLinha());
        return linhas;
    }

    ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const override
    {
        ListaRegistrosTXT registros;
        for (const QString& linha : linhas) {
            auto registro = std::make_unique<RegistroExemploTXT>(familia, tipo);
            registro->setLinha(linha);
            registros.push_back(std::move(registro));
        }
        return registros;
    }
};

QByteArray conteudo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

void escrever(const QString& caminho, const QByteArray& bytes)
{
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
}

} // namespace

class TestDocumentoTXT : public QObject {
    Q_OBJECT

private slots:
    void documento_gravado_e_lido_byte_a_byte()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("12345678909.DEC"));
        DocumentoExemploTXT documento(1, caminho);
        documento.adicionarLinhas({QStringLiteral("T2São João"), QStringLiteral("T2ANA MARIA ")});
        documento.gravar();
        QCOMPARE(conteudo(caminho), QByteArray("T2S\xE3o Jo\xE3o\r\nT2ANA MARIA \r\n"));

        DocumentoExemploTXT lido(1, caminho);
        lido.ler();
        QCOMPARE(lido.getLinhas(), documento.getLinhas());
        QCOMPARE(lido.getCaminho(), caminho);
        QCOMPARE(lido.getFamilia(), 1);
    }

    void gravar_guarda_o_arquivo_anterior_com_extensao_bak()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("12345678909.DEC"));
        const QString bak = pasta.filePath(QStringLiteral("12345678909.BAK"));
        escrever(caminho, "ANTERIOR\r\n");
        escrever(bak, "MAIS ANTIGO\r\n");
        DocumentoExemploTXT documento(1, caminho);
        documento.adicionarLinhas({QStringLiteral("NOVO")});
        documento.gravar();
        QCOMPARE(conteudo(caminho), QByteArray("NOVO\r\n"));
        QCOMPARE(conteudo(bak), QByteArray("ANTERIOR\r\n"));
    }

    void arquivo_inexistente_falha_na_leitura()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("NADA.DEC"));
        DocumentoExemploTXT documento(1, caminho);
        try {
            documento.ler();
            QFAIL("no failure");
        } catch (const EInvalido& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Arquivo de leitura inválido - ") + caminho);
        }
    }

    void linhas_lidas_seguem_os_fins_de_linha_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("CR LF") << QByteArray("T2A\r\nT2B\r\n") << QStringList({"T2A", "T2B"});
        QTest::newRow("LF alone, code-page byte")
            << QByteArray("T2ANA MARIA \nT2\xC7" "AO      \n") << QStringList({"T2ANA MARIA ", "T2ÇAO      "});
        QTest::newRow("no end after the last line") << QByteArray("T2A\r\nT2B") << QStringList({"T2A", "T2B"});
        QTest::newRow("a last CR without LF") << QByteArray("T2A\r") << QStringList({"T2A"});
        QTest::newRow("one CR dropped of two") << QByteArray("T2A\r\r\n") << QStringList({"T2A\r"});
        QTest::newRow("empty lines kept") << QByteArray("\r\nT2A\n\nT2B\n") << QStringList({"", "T2A", "", "T2B"});
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }

    // Lines are read from the bytes when asked for, one at a time or all
    // together; a line added later makes them texts for good.
    void linhas_lidas_seguem_os_fins_de_linha()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, linhas);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("A.DEC"));
        escrever(caminho, bytes);
        DocumentoExemploTXT documento(1, caminho);
        documento.ler();
        QVERIFY(documento.temBytes());
        QCOMPARE(documento.quantidadeLinhas(), linhas.size());
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            QCOMPARE(documento.linha(i), linhas.at(i));
            QCOMPARE(Cp1252::decodificar(documento.bytesLinha(i)), linhas.at(i));
        }
        QCOMPARE(documento.getLinhas(), linhas);
        documento.adicionarLinhas({QStringLiteral("T2FIM")});
        QVERIFY(!documento.temBytes());
        QCOMPARE(documento.getLinhas(), linhas + QStringList({"T2FIM"}));
    }

    void linhas_e_registros_de_um_tipo()
    {
        DocumentoExemploTXT documento(1, QStringLiteral("x.DEC"));
        documento.adicionarLinhas({QStringLiteral("T2ANA MARIA "), QStringLiteral("T112345678909-000000123456N01051960"),
                                   QStringLiteral("t2minusculo"), QStringLiteral("T2JOSE      ")});
        QCOMPARE(documento.linhasDoTipo(QStringLiteral("T2")),
                 QStringList({QStringLiteral("T2ANA MARIA "), QStringLiteral("T2JOSE      ")}));
        const ListaRegistrosTXT registros = documento.registrosDoTipo(QStringLiteral("T2"));
        QCOMPARE(registros.size(), std::size_t(2));
        QCOMPARE(registros[1]->campo(QStringLiteral("NM_NOME")).getTexto(), QStringLiteral("JOSE"));
        QCOMPARE(documento.gerarLinhas(registros), documento.linhasDoTipo(QStringLiteral("T2")));
    }

    void normalizar_deixa_maiusculas_sem_acentos_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("normalizada");
        QTest::newRow("acentos") << "São João-ção" << "SAO JOAO-CAO";
        QTest::newRow("sinal de igual") << "a=b" << "A B";
        QTest::newRow("aspas e colchetes") << "\"x\"[y]" << " X  Y ";
        QTest::newRow("ordinais") << "1ª 2º" << "1A 2O";
    }
    void normalizar_deixa_maiusculas_sem_acentos()
    {
        DocumentoExemploTXT documento(1, QStringLiteral("x.DEC"));
        QFETCH(QString, linha);
        documento.adicionarLinhas({linha});
        documento.normalizar();
        QFETCH(QString, normalizada);
        QCOMPARE(documento.getLinhas(), QStringList({normalizada}));
    }
};

VAXO_REGISTRAR_TESTE(TestDocumentoTXT)
#include "TestDocumentoTXT.moc"
