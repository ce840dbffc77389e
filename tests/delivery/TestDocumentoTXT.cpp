/*
 * Tests the DocumentoTXT base class through a subclass that turns each record into its line and
 * each line into a RegistroExemploTXT. It covers writing and reading as CP1252 with CR LF ends,
 * the .BAK copy of the previous file, and how line ends are split when reading. It also covers
 * picking lines and records by type prefix, and normalising text to uppercase without accents.
 * Most tests compare two ways of holding the lines, as file bytes after ler or normalizar and as
 * texts. Both must give the same lines and the same written file, however lines are later replaced
 * or appended.
 */
#include "RegistroExemploTXT.h"
#include "RegistroTestes.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "delivery/DocumentoTXT.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The two overrides the base needs: gerarLinhas joins each record's getLinha, and lerRegistros
// makes one record of the given family and type per line.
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

// A file that cannot be opened gives an empty array, so a missing file compares equal to an empty
// one.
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
    // CP1252 stores ã as the single byte E3, and every line, the last included, ends in CR LF.
    // Reading the file back gives the same lines, path and family.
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

    // gravar moves the existing file to the .BAK name first, replacing whatever .BAK was there.
    // The older copy is lost, and the .BAK ends up holding the previous contents.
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

    // ler on a missing file throws EInvalido, whose message ends with the path.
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

    // CR LF and a lone LF both end a line, and a last line with no end, or ended by a lone CR,
    // still counts. Of "\r\r\n" only the CR before the LF is removed, so that line keeps one CR.
    // Empty lines are kept, an empty file gives no lines, and byte C7 decodes to Ç.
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
        // After ler the lines are answered from the bytes: count, text and raw bytes per line must
        // agree with the expected texts.
        QVERIFY(documento.temBytes());
        QCOMPARE(documento.quantidadeLinhas(), linhas.size());
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            QCOMPARE(documento.linha(i), linhas.at(i));
            QCOMPARE(Cp1252::decodificar(documento.bytesLinha(i)), linhas.at(i));
        }
        QCOMPARE(documento.getLinhas(), linhas);
        // Appending turns every line into text; the lines read before the append are still there,
        // in order.
        documento.adicionarLinhas({QStringLiteral("T2FIM")});
        QVERIFY(!documento.temBytes());
        QCOMPARE(documento.getLinhas(), linhas + QStringList({"T2FIM"}));
    }

    // The type prefix is matched with case, so neither "t2minusculo" nor the T1 line is picked.
    // NM_NOME of "T2JOSE      " reads as "JOSE", and turning the records back into lines restores
    // the trailing spaces exactly.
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

    // Letters are uppercased and lose their accents, with ç becoming C. '=', '"', '[' and ']' each
    // become a space, and ª and º become A and O.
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

    // After normalizar the lines are the file's bytes; lines replaced or
    // added then must leave the same file, and the same lines, as when the
    // lines were texts. Each step is "s<line>:<text>" (replace) or
    // "a:<text>" (append).
    void linhas_mudadas_depois_de_normalizar_data()
    {
        // normalizados is whether the document still holds bytes after the steps. Same-size,
        // longer and shorter replacements and a plain append keep the bytes. Appending an accented
        // line, or a text with U+0100 or U+0101, ends them.
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<bool>("normalizados");
        QTest::newRow("cabecalho do mesmo tamanho") << QStringList{QStringLiteral("s0:H1XYZ")} << true;
        QTest::newRow("cabecalho maior, linhas depois") << QStringList{QStringLiteral("s0:H1 MUITO MAIOR"),
                                                                       QStringLiteral("s2:L3 DEPOIS"),
                                                                       QStringLiteral("a:R1 RECIBO")}
                                                        << true;
        QTest::newRow("linha menor no meio") << QStringList{QStringLiteral("s1:L2"), QStringLiteral("a:R9")} << true;
        QTest::newRow("linha acentuada acrescentada")
            << QStringList{QStringLiteral("a:Ação"), QStringLiteral("s0:H1ABC")} << false;
        QTest::newRow("caractere fora da pagina de codigo")
            << QStringList{QStringLiteral("s1:L2 \u0100"), QStringLiteral("a:R1")} << false;
        QTest::newRow("acrescimo com caractere fora da pagina")
            << QStringList{QStringLiteral("a:R1"), QStringLiteral("a:R2 \u20AC \u0101")} << false;
    }
    void linhas_mudadas_depois_de_normalizar()
    {
        QFETCH(QStringList, passos);
        QFETCH(bool, normalizados);
        QTemporaryDir pasta;
        const QStringList linhas{QStringLiteral("H1abc"), QStringLiteral("L2 São Paulo"), QStringLiteral("L3 fim")};
        DocumentoExemploTXT bytes(1, pasta.filePath(QStringLiteral("bytes.DEC")));
        DocumentoExemploTXT textos(1, pasta.filePath(QStringLiteral("textos.DEC")));
        // Both documents get the same lines and are normalised. textos then drops its bytes, so it
        // becomes the text-held reference that bytes must match.
        for (DocumentoExemploTXT* documento : {&bytes, &textos}) {
            documento->adicionarLinhas(linhas);
            documento->normalizar();
        }
        QVERIFY(bytes.bytesNormalizados());
        textos.soltarBytes();
        for (const QString& passo : passos) {
            // The text is everything after the first colon. For "s2:L3 DEPOIS" the index is mid(1,
            // 1), that is "2".
            const QString texto = passo.mid(passo.indexOf(u':') + 1);
            for (DocumentoExemploTXT* documento : {&bytes, &textos}) {
                if (passo.startsWith(u'a'))
                    documento->adicionarLinhas({texto});
                else
                    documento->substituirLinha(passo.mid(1, passo.indexOf(u':') - 1).toInt(), texto);
            }
        }
        // Whichever way the lines ended up held, they and the written files must be identical.
        QCOMPARE(bytes.bytesNormalizados(), normalizados);
        QCOMPARE(bytes.getLinhas(), textos.getLinhas());
        bytes.gravar();
        textos.gravar();
        QCOMPARE(conteudo(bytes.getCaminho()), conteudo(textos.getCaminho()));
    }

    void linhas_normalizadas_ao_acrescentar_como_depois()
    {
        // The delivery file's lines, normalised as they come, make the file
        // that normalising them at the end makes.
        QTemporaryDir pasta;
        // The first lines hold an accent, U+0100 and '='; the later ones include an empty line.
        const QStringList primeiras{QStringLiteral("H1 São"), QStringLiteral("L2 \u0100=x")};
        const QStringList depois{QStringLiteral("T9 fim"), QStringLiteral("")};
        DocumentoExemploTXT aoAcrescentar(1, pasta.filePath(QStringLiteral("a.DEC")));
        DocumentoExemploTXT noFim(1, pasta.filePath(QStringLiteral("b.DEC")));
        // Set before any line is added, so each line is normalised as it arrives.
        aoAcrescentar.normalizarAoAcrescentar();
        for (DocumentoExemploTXT* documento : {&aoAcrescentar, &noFim}) {
            documento->adicionarLinhas(primeiras);
            // Both documents count two lines before the rest are added.
            QCOMPARE(documento->quantidadeLinhas(), 2);
            documento->adicionarLinhas(depois);
            documento->normalizar();
            documento->substituirLinha(0, QStringLiteral("H1 NOVO"));
        }
        QVERIFY(aoAcrescentar.bytesNormalizados());
        QCOMPARE(aoAcrescentar.getLinhas(), noFim.getLinhas());
        aoAcrescentar.gravar();
        noFim.gravar();
        QCOMPARE(conteudo(aoAcrescentar.getCaminho()), conteudo(noFim.getCaminho()));
    }
};

VAXO_REGISTRAR_TESTE(TestDocumentoTXT)
#include "TestDocumentoTXT.moc"
