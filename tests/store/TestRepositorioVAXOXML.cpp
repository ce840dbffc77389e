/*
 * Drives RepositorioVAXOXML on a data folder where each declaration has its own folder, named by
 * its identifier. That folder holds three documents, DEC, GC and VC followed by the identifier and
 * ".xml", and a register file at the folder root lists the declarations. The store is built on the
 * folder path, and every test goes through recuperarDeclaracao before salvarDeclaracao, with
 * fecharDeclaracao or abrirDeclaracao switching declarations. Each start reconciles the register
 * with the folders that hold valid documents, and rebuilds it when it is missing or unreadable.
 * Damaged documents are reported with line and column and left byte for byte as they were.
 * adotarDeclaracao takes a declaration from another store's folder only when all its documents are
 * whole.
 */
#include "RegistroTestes.h"

#include "store/DocumentoXML.h"
#include "store/EscritorXML.h"
#include "store/RepositorioBemXML.h"
#include "store/RepositorioDividaXML.h"
#include "store/RepositorioVAXOXML.h"

#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"

#include "core/Excecao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The XML store on real files in a temporary data folder.
class TestRepositorioVAXOXML : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before and cleanup after every test, so each test starts with an empty
    // folder that is deleted afterwards.
    void init();
    void cleanup();

    void a_new_declaration_gets_its_folder_documents_and_register_entry();
    void the_new_document_holds_every_ficha_in_order();
    void the_register_is_reconciled_with_the_folders_at_start();
    void a_missing_or_damaged_register_is_rebuilt();
    void folders_that_cannot_be_identifiers_are_ignored();
    void saving_before_retrieving_is_refused();
    void general_data_survive_a_reopening();
    void the_full_model_values_survive_a_period_as_simplified();
    void opening_another_declaration_writes_the_previous_first();
    void a_damaged_document_is_reported_with_line_and_column_and_never_replaced();
    void damage_inside_one_ficha_is_kept_and_leaves_the_fichas_before_it_usable();
    void damage_inside_the_capital_gains_is_reported_when_they_are_read_and_kept();
    void existence_needs_all_three_documents();
    void deleting_removes_files_folder_and_entry();
    void a_declaration_is_adopted_from_another_store_only_whole_data();
    void a_declaration_is_adopted_from_another_store_only_whole();

private:
    // Identifier and CPF are the same string; completa picks the complete or the simplified model.
    static IdDeclaracao identidade(const QString& cpf, bool completa = true, const QString& nome = QStringLiteral("ANA SOUZA"));
    // Ends in a slash, so the store's path and file names below can be joined directly.
    QString pasta() const { return dir_->path() + u'/'; }
    // Returns an empty array when the file cannot be opened, so a missing file compares as empty
    // content.
    QByteArray ler(const QString& caminho) const;
    // Creates the parent folders first, so a declaration folder can be made by hand. QVERIFY only
    // returns from this helper on failure; the calling test goes on.
    void escrever(const QString& caminho, const QByteArray& conteudo) const;
    // Walks the store's register list from primeiro, passing each entry to proximo, until it
    // returns null.
    QStringList registrados(RepositorioVAXOXML& repositorio) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestRepositorioVAXOXML::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestRepositorioVAXOXML::cleanup()
{
    dir_.reset();
}

IdDeclaracao TestRepositorioVAXOXML::identidade(const QString& cpf, bool completa, const QString& nome)
{
    IdDeclaracao id;
    id.setIdDeclaracao(cpf);
    id.setCPF(cpf);
    id.setNome(nome);
    id.setCompleta(completa);
    return id;
}

QByteArray TestRepositorioVAXOXML::ler(const QString& caminho) const
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestRepositorioVAXOXML::escrever(const QString& caminho, const QByteArray& conteudo) const
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QStringList TestRepositorioVAXOXML::registrados(RepositorioVAXOXML& repositorio) const
{
    QStringList ids;
    const auto lista = repositorio.listarIdDeclaracoes();
    for (IdDeclaracaoPtr id = lista->primeiro(); id; id = lista->proximo(id.get()))
        ids.append(id->getIdDeclaracao());
    return ids;
}

void TestRepositorioVAXOXML::a_new_declaration_gets_its_folder_documents_and_register_entry()
{
    RepositorioVAXOXML repositorio(pasta());
    const IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    // Nothing exists before the first retrieval.
    QVERIFY(!repositorio.existeDeclaracao(id));
    // Retrieving an unknown declaration creates it; completa is true, so the model is a
    // DeclaracaoCompleta.
    Declaracao& declaracao = repositorio.recuperarDeclaracao(id);
    QVERIFY(dynamic_cast<DeclaracaoCompleta*>(&declaracao));
    repositorio.salvarDeclaracao(id);

    // All three documents are created inside the declaration's folder.
    for (const QString& prefixo : {QStringLiteral("DEC"), QStringLiteral("GC"), QStringLiteral("VC")})
        QVERIFY(QFile::exists(pasta() + QStringLiteral("11144477735/") + prefixo + QStringLiteral("11144477735.xml")));
    // A new GC document is exactly the XML declaration, an empty GanhosCapital root in the
    // namespace, and a newline.
    QCOMPARE(ler(pasta() + QStringLiteral("11144477735/GC11144477735.xml")),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><GanhosCapital xmlns=\"") + RepositorioVAXOXML::kNamespace.toUtf8() + "\"/>\n");
    QCOMPARE(registrados(repositorio), QStringList{QStringLiteral("11144477735")});
    QVERIFY(repositorio.existeDeclaracao(id));

    const IdDeclaracaoPtr lido = repositorio.obterIdDeclaracao(QStringLiteral("11144477735"));
    QVERIFY(lido);
    QCOMPARE(lido->getNome(), QStringLiteral("ANA SOUZA"));
    QVERIFY(lido->isCompleta());
    // The retificadora flag, never set here, starts as not answered.
    QCOMPARE(lido->getRetificadora(), kFlagNaoRespondido);
    // An identifier not in the register gives a null pointer.
    QVERIFY(!repositorio.obterIdDeclaracao(QStringLiteral("00000000000")));
}

void TestRepositorioVAXOXML::the_new_document_holds_every_ficha_in_order()
{
    RepositorioVAXOXML repositorio(pasta());
    const IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    repositorio.recuperarDeclaracao(id);

    QDomDocument documento;
    // Parsed with namespaces on, so localName and namespaceURI are filled in.
    QVERIFY(documento.setContent(ler(pasta() + QStringLiteral("11144477735/DEC11144477735.xml")), true));
    QStringList filhos;
    for (QDomElement e = documento.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        filhos.append(e.localName());
    QCOMPARE(filhos, QStringList({"DadosDeclaracao", "IdDeclaracao", "Contribuinte", "RendsPJ", "RendsPF",
                                  "RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens", "Dividas",
                                  "Inventariante", "RendaVariaveis", "Procurador", "RendImpostoPago",
                                  "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"}));
    const QDomElement raiz = documento.documentElement();
    QCOMPARE(raiz.namespaceURI(), RepositorioVAXOXML::kNamespace);
    // Months and fixed lists are present from the start: 12 months of RendsPF and RendaVariaveis,
    // 5 herds and 12 rural months.
    QCOMPARE(DocumentoXML::filho(raiz, QStringLiteral("RendsPF")).childNodes().size(), 12);
    QCOMPARE(DocumentoXML::filho(raiz, QStringLiteral("RendaVariaveis")).childNodes().size(), 12);
    const QDomElement brasil = DocumentoXML::filho(raiz, QStringLiteral("ATIVIDADERURAL_BRASIL"));
    QCOMPARE(DocumentoXML::filho(brasil, QStringLiteral("RebanhosAR")).childNodes().size(), 5);
    QCOMPARE(DocumentoXML::filho(brasil, QStringLiteral("RDsAR")).childNodes().size(), 12);
    // The namespace is declared once, on the root.
    QCOMPARE(ler(pasta() + QStringLiteral("11144477735/DEC11144477735.xml")).count("xmlns"), 1);
}

void TestRepositorioVAXOXML::the_register_is_reconciled_with_the_folders_at_start()
{
    {
        RepositorioVAXOXML repositorio(pasta());
        for (const QString& cpf : {QStringLiteral("11144477735"), QStringLiteral("12345678909")}) {
            IdDeclaracao id = identidade(cpf);
            repositorio.recuperarDeclaracao(id);
            repositorio.salvarDeclaracao(id);
        }
    }
    // One folder deleted by hand, one copied in from elsewhere with its flags,
    // and an entry with an empty identifier.
    QDir(pasta() + QStringLiteral("12345678909")).removeRecursively();
    // Simplified, generated and marked not rectifying under another name, so the checks below show
    // the flags and name come from the copied documents.
    IdDeclaracao copiada = identidade(QStringLiteral("52998224725"), false, QStringLiteral("JOSE COPIADO"));
    copiada.setGerada(true);
    copiada.setRetificadora(kFlagNao);
    {
        QTemporaryDir outro;
        // A separate store makes well-formed documents, which are then copied into this folder
        // with no register entry.
        RepositorioVAXOXML origem(outro.path());
        origem.recuperarDeclaracao(copiada);
        origem.salvarDeclaracao(copiada);
        for (const QString& prefixo : {QStringLiteral("DEC"), QStringLiteral("GC"), QStringLiteral("VC")}) {
            const QString nome = QStringLiteral("/52998224725/") + prefixo + QStringLiteral("52998224725.xml");
            escrever(pasta() + nome, ler(outro.path() + nome));
        }
    }
    // Adds a register entry whose identifier is empty.
    QByteArray registro = ler(pasta() + RepositorioVAXOXML::kArquivoRegistro);
    registro.replace("</Declaracoes>", "<IdDeclaracao IDDeclaracao=\"\" CPF=\"\" Nome=\"X\"/></Declaracoes>");
    escrever(pasta() + RepositorioVAXOXML::kArquivoRegistro, registro);

    RepositorioVAXOXML repositorio(pasta());
    // The deleted folder's entry is dropped, the copied folder is added, and the empty entry is
    // gone.
    QCOMPARE(registrados(repositorio), QStringList({"11144477735", "52998224725"}));
    const IdDeclaracaoPtr id = repositorio.obterIdDeclaracao(QStringLiteral("52998224725"));
    QVERIFY(id->isGerada());
    QVERIFY(!id->isCompleta());
    QCOMPARE(id->getRetificadora(), kFlagNao);
    QCOMPARE(id->getNome(), QStringLiteral("JOSE COPIADO"));
    // The reconciled register is written back to the file.
    QVERIFY(!ler(pasta() + RepositorioVAXOXML::kArquivoRegistro).contains("IDDeclaracao=\"\""));
}

void TestRepositorioVAXOXML::a_missing_or_damaged_register_is_rebuilt()
{
    {
        RepositorioVAXOXML repositorio(pasta());
        IdDeclaracao id = identidade(QStringLiteral("11144477735"));
        repositorio.recuperarDeclaracao(id);
        repositorio.salvarDeclaracao(id);
    }
    // Three cases: a register cut off mid-element, bytes that are no register, and no register
    // file at all.
    for (const QByteArray& conteudo : {QByteArray("<Declaracoes><IdDeclaracao"), QByteArray("\xff\xfe garbage"), QByteArray()}) {
        if (conteudo.isEmpty())
            QFile::remove(pasta() + RepositorioVAXOXML::kArquivoRegistro);
        else
            escrever(pasta() + RepositorioVAXOXML::kArquivoRegistro, conteudo);
        RepositorioVAXOXML repositorio(pasta());
        // Each time the register is rebuilt from the remaining folder and the file exists again.
        QCOMPARE(registrados(repositorio), QStringList{QStringLiteral("11144477735")});
        QVERIFY(QFile::exists(pasta() + RepositorioVAXOXML::kArquivoRegistro));
    }
}

void TestRepositorioVAXOXML::folders_that_cannot_be_identifiers_are_ignored()
{
    {
        RepositorioVAXOXML repositorio(pasta());
        IdDeclaracao id = identidade(QStringLiteral("11144477735"));
        repositorio.recuperarDeclaracao(id);
        repositorio.salvarDeclaracao(id);
    }
    // A folder whose name is no identifier, and one whose document names
    // another declaration, are never taken into the register.
    const QByteArray dec = ler(pasta() + QStringLiteral("11144477735/DEC11144477735.xml"));
    // Folder "abc" holds a document whose identifiers were all changed to "abc".
    escrever(pasta() + QStringLiteral("abc/DECabc.xml"), QByteArray(dec).replace("11144477735", "abc"));
    // This folder's document still names 11144477735, not 12345678909.
    escrever(pasta() + QStringLiteral("12345678909/DEC12345678909.xml"), dec);
    // Without a register file the store has to rebuild it from the folders.
    QFile::remove(pasta() + RepositorioVAXOXML::kArquivoRegistro);

    RepositorioVAXOXML repositorio(pasta());
    QCOMPARE(registrados(repositorio), QStringList{QStringLiteral("11144477735")});
    // A path climbing out of the data folder gives no document path.
    QVERIFY(repositorio.caminhoDec(QStringLiteral("../../etc")).isEmpty());
    IdDeclaracao invasora = identidade(QStringLiteral("../11144477"));
    QVERIFY(!repositorio.existeDeclaracao(invasora));
    // An identifier with "../" is not found, and retrieving it throws instead of creating a
    // declaration.
    QVERIFY_THROWS_EXCEPTION(ERepositorioXMLError, repositorio.recuperarDeclaracao(invasora));
}

void TestRepositorioVAXOXML::saving_before_retrieving_is_refused()
{
    RepositorioVAXOXML repositorio(pasta());
    IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    repositorio.recuperarDeclaracao(id);
    // Closing drops the retrieval, so the open below alone leaves nothing to save.
    repositorio.fecharDeclaracao();
    // Opened, as a ficha repository would, but not retrieved.
    repositorio.abrirDeclaracao(id);
    try {
        repositorio.salvarDeclaracao(id);
        QFAIL("saved");
    } catch (const ERepositorioXMLError& e) {
        // The message spells "Declaracao" without an accent and "recuperar" in lower case.
        QCOMPARE(e.mensagem(), QStringLiteral("Repositório XML - Salvar Declaracao antes de recuperar Declaracao"));
    }
}

void TestRepositorioVAXOXML::general_data_survive_a_reopening()
{
    IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    {
        RepositorioVAXOXML repositorio(pasta());
        Declaracao& d = repositorio.recuperarDeclaracao(id);
        d.setDeclaracaoConjunta(kFlagNao);
        d.setMudancaEndereco(kFlagSim);
        d.setNumeroQuotas(4);
        d.setRetificadora(kFlagSim);
        d.setNumeroReciboDeclaracaoAnterior(QStringLiteral("123456789012"));
        d.getInformacoesBancarias().setCodigoBanco(QStringLiteral("001"));
        d.getInformacoesBancarias().setContaCorrente(QStringLiteral("12345"));
        auto& completa = dynamic_cast<DeclaracaoCompleta&>(d);
        completa.setImpostoPagoExterior(1234.5);
        completa.setQtdeDependentesInstrucao(2);
        // Set on the declaration's own identity, which is the one passed to salvarDeclaracao, so
        // the register stores it.
        d.getIdDeclaracao()->setGerada(true);
        repositorio.salvarDeclaracao(*d.getIdDeclaracao());
    }
    RepositorioVAXOXML repositorio(pasta());
    const IdDeclaracaoPtr lido = repositorio.obterIdDeclaracao(id.getIdDeclaracao());
    QVERIFY(lido->isGerada());
    QCOMPARE(lido->getRetificadora(), kFlagSim);
    // dynamic_cast on a reference throws std::bad_cast if the reopened declaration is not the
    // complete model.
    auto& d = dynamic_cast<DeclaracaoCompleta&>(repositorio.recuperarDeclaracao(*lido));
    QCOMPARE(d.getDeclaracaoConjunta(), kFlagNao);
    QCOMPARE(d.getMudancaEndereco(), kFlagSim);
    QCOMPARE(d.getNumeroQuotas(), 4);
    QCOMPARE(d.getNumeroReciboDeclaracaoAnterior(), QStringLiteral("123456789012"));
    QCOMPARE(d.getInformacoesBancarias().getCodigoBanco(), QStringLiteral("001"));
    QCOMPARE(d.getInformacoesBancarias().getContaCorrente(), QStringLiteral("12345"));
    QCOMPARE(d.getImpostoPagoExterior(), 1234.5);
    QCOMPARE(d.getQtdeDependentesInstrucao(), 2);
    // The amount is written with a decimal comma.
    QVERIFY(ler(pasta() + QStringLiteral("11144477735/DEC11144477735.xml")).contains("ImpostoPagoExterior=\"1234,5\""));

    // A quota count that is no number reads as 1.
    repositorio.fecharDeclaracao();
    const QString caminho = pasta() + QStringLiteral("11144477735/DEC11144477735.xml");
    // Edits the file after closing, so the next retrieval reads it again.
    escrever(caminho, ler(caminho).replace("NumeroQuotas=\"4\"", "NumeroQuotas=\"quatro\""));
    QCOMPARE(repositorio.recuperarDeclaracao(*lido).getNumeroQuotas(), 1);
}

void TestRepositorioVAXOXML::the_full_model_values_survive_a_period_as_simplified()
{
    RepositorioVAXOXML repositorio(pasta());
    IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    dynamic_cast<DeclaracaoCompleta&>(repositorio.recuperarDeclaracao(id)).setImpostoComplementar(99.9);
    repositorio.salvarDeclaracao(id);

    // Same declaration opened as simplified.
    id.setCompleta(false);
    repositorio.fecharDeclaracao();
    QVERIFY(dynamic_cast<DeclaracaoSimplificada*>(&repositorio.recuperarDeclaracao(id)));
    repositorio.salvarDeclaracao(id);
    // Saving as simplified keeps the complete model's value in the file.
    QVERIFY(ler(pasta() + QStringLiteral("11144477735/DEC11144477735.xml")).contains("ImpostoComplementar=\"99,9\""));

    id.setCompleta(true);
    repositorio.fecharDeclaracao();
    // Switching back to complete reads the kept 99.9.
    QCOMPARE(dynamic_cast<DeclaracaoCompleta&>(repositorio.recuperarDeclaracao(id)).getImpostoComplementar(), 99.9);
}

void TestRepositorioVAXOXML::opening_another_declaration_writes_the_previous_first()
{
    RepositorioVAXOXML repositorio(pasta());
    IdDeclaracao a = identidade(QStringLiteral("11144477735"));
    IdDeclaracao b = identidade(QStringLiteral("12345678909"));
    repositorio.recuperarDeclaracao(b);
    // Retrieved last, A is the current declaration.
    repositorio.recuperarDeclaracao(a);
    // A change to A's document in memory, not yet written.
    QDomElement bens = DocumentoXML::filho(repositorio.getDocDeclaracao().documentElement(), QStringLiteral("Bens"));
    QDomElement bem = repositorio.getDocDeclaracao().createElementNS(RepositorioVAXOXML::kNamespace, QStringLiteral("Bem"));
    bem.setAttribute(QStringLiteral("Codigo"), QStringLiteral("11"));
    bens.appendChild(bem);
    QVERIFY(!ler(pasta() + QStringLiteral("11144477735/DEC11144477735.xml")).contains("Codigo=\"11\""));

    // Opening B first writes A's in-memory document to disk.
    repositorio.abrirDeclaracao(b);
    QVERIFY(ler(pasta() + QStringLiteral("11144477735/DEC11144477735.xml")).contains("<Bem Codigo=\"11\"/>"));
    QVERIFY(repositorio.isDeclaracaoAtual(b));
    QVERIFY(!repositorio.isDeclaracaoAtual(a));
}

void TestRepositorioVAXOXML::a_damaged_document_is_reported_with_line_and_column_and_never_replaced()
{
    IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    {
        RepositorioVAXOXML repositorio(pasta());
        repositorio.recuperarDeclaracao(id);
    }
    const QString dec = pasta() + QStringLiteral("11144477735/DEC11144477735.xml");
    const QByteArray danificado = "<?xml version=\"1.0\"?>\n<Declaracao>\n<Bens>  <Bem <\n</Declaracao>\n";
    escrever(dec, danificado);
    RepositorioVAXOXML repositorio(pasta());
    try {
        repositorio.recuperarDeclaracao(id);
        QFAIL("loaded");
    } catch (const ERepositorioXMLError& e) {
        QVERIFY2(e.mensagem().startsWith(QStringLiteral(
                     "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 3 Coluna : ")),
                 qPrintable(e.mensagem()));
    }
    // The damaged file is left exactly as it was.
    QCOMPARE(ler(dec), danificado);
    // A failed retrieval leaves no current declaration.
    QVERIFY(!repositorio.getIdDeclaracaoAtual());

    // A GC file cut off in its root tag makes the opening itself fail with the capital-gains
    // message.
    escrever(pasta() + QStringLiteral("11144477735/GC11144477735.xml"), "<GanhosCapital");
    try {
        repositorio.abrirDeclaracao(id);
        QFAIL("loaded");
    } catch (const ERepositorioXMLError& e) {
        QVERIFY(e.mensagem().startsWith(QStringLiteral("Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido.")));
    }
}

void TestRepositorioVAXOXML::damage_inside_one_ficha_is_kept_and_leaves_the_fichas_before_it_usable()
{
    const IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    {
        RepositorioVAXOXML repositorio(pasta());
        repositorio.recuperarDeclaracao(id);
    }
    const QString dec = pasta() + QStringLiteral("11144477735/DEC11144477735.xml");
    QByteArray danificado = ler(dec);
    // An undefined entity inside Dividas makes the whole document unparsable.
    const QByteArray dividasDanificadas = "<Dividas><Divida Codigo=\"16\" Discriminacao=\"Casa &nada;\"/></Dividas>";
    QVERIFY(danificado.contains("<Dividas/>"));
    danificado.replace("<Dividas/>", dividasDanificadas);
    escrever(dec, danificado);
    QDomDocument inteiro;
    QString erro;
    int linha = 0;
    int coluna = 0;
    // Parses the damaged text whole to learn the line and column the store's message must carry.
    QVERIFY(!inteiro.setContent(danificado, true, &erro, &linha, &coluna));

    RepositorioVAXOXML repositorio(pasta());
    // The declaration still opens; the damage shows only when a ficha at or after it is read.
    repositorio.recuperarDeclaracao(id);
    RepositorioDividaXML dividas(repositorio);
    RepositorioBemXML bens(repositorio);
    // The damaged ficha says where the damage is, as the whole file would,
    // and so does every ficha after it, which the reading cannot reach.
    const QString mensagem = DocumentoXML::mensagemCorrompido(QStringLiteral("arquivo da declaração"), linha, coluna);
    try {
        dividas.recuperar(id, kOrdemInclusao);
        QFAIL("loaded");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
    try {
        // Inventariante comes after Dividas, so even asking whether it is present fails with the
        // same message.
        repositorio.temFichaDeclaracao(QStringLiteral("Inventariante"));
        QFAIL("read past the damage");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
    // A ficha before it is read, changed and saved; the damaged one, and
    // all after it, are written back as they were, and nothing else moves.
    auto bem = std::make_unique<Bem>();
    bem->setCodigo(QStringLiteral("11"));
    bem->setDiscriminacao(QStringLiteral("Casa"));
    // Bens comes before Dividas and reads normally, empty.
    QCOMPARE(bens.recuperar(id, kOrdemInclusao)->quantidade(), 0);
    bens.incluir(id, std::move(bem));
    bens.salvar(id);
    QByteArray esperado = danificado;
    // The saved Bem carries every attribute, unset ones as "0"; the rest of the damaged text must
    // stay unchanged.
    esperado.replace("<Bens/>", "<Bens><Bem Codigo=\"11\" CodigoPais=\"0\" Discriminacao=\"Casa\" Localizacao=\"0\" ValorAnoAnterior=\"0\" ValorAnoAtual=\"0\"/></Bens>");
    QCOMPARE(ler(dec), esperado);
}

void TestRepositorioVAXOXML::damage_inside_the_capital_gains_is_reported_when_they_are_read_and_kept()
{
    const IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    QString ns;
    {
        RepositorioVAXOXML repositorio(pasta());
        repositorio.recuperarDeclaracao(id);
        ns = repositorio.getNamespace();
    }
    const QString gc = pasta() + QStringLiteral("11144477735/GC11144477735.xml");
    // Well-formed up to an undefined entity inside BensImoveis.
    const QByteArray danificado = EscritorXML::declaracaoTexto().toUtf8() + "\n<GanhosCapital xmlns=\""
        + ns.toUtf8() + "\"><Transportes/><BensImoveis><Bem Nome=\"Casa &nada;\"/></BensImoveis></GanhosCapital>\n";
    escrever(gc, danificado);
    QDomDocument inteiro;
    int linha = 0;
    int coluna = 0;
    // Learns the line and column the store's message must carry.
    QVERIFY(!inteiro.setContent(danificado, true, nullptr, &linha, &coluna));

    // The declaration opens; the capital gains are parsed when they are read.
    RepositorioVAXOXML repositorio(pasta());
    repositorio.recuperarDeclaracao(id);
    try {
        repositorio.getDocGanhosCapital();
        QFAIL("loaded");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(),
                 DocumentoXML::mensagemCorrompido(QStringLiteral("arquivo de Ganhos de Capital"), linha, coluna));
    }
    // Saving and closing leave the damaged GC file exactly as written.
    repositorio.salvarDeclaracao(id);
    repositorio.fecharDeclaracao();
    QCOMPARE(ler(gc), danificado);
}

void TestRepositorioVAXOXML::existence_needs_all_three_documents()
{
    IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    RepositorioVAXOXML repositorio(pasta());
    repositorio.recuperarDeclaracao(id);
    QVERIFY(repositorio.existeDeclaracao(id));
    // Retrieving without saving leaves no current declaration identity here.
    QVERIFY(!repositorio.getIdDeclaracaoAtual());
    // Removing only VC is enough to make the declaration count as missing.
    QFile::remove(pasta() + QStringLiteral("11144477735/VC11144477735.xml"));
    QVERIFY(!repositorio.existeDeclaracao(id));
    try {
        repositorio.recuperarDeclaracao(id);
        QFAIL("retrieved");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(),
                 QStringLiteral("Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"));
    }
    // The two documents left are not overwritten by new empty ones.
    QVERIFY(!QFile::exists(pasta() + QStringLiteral("11144477735/VC11144477735.xml")));
}

void TestRepositorioVAXOXML::deleting_removes_files_folder_and_entry()
{
    RepositorioVAXOXML repositorio(pasta());
    IdDeclaracao id = identidade(QStringLiteral("11144477735"));
    repositorio.recuperarDeclaracao(id);
    repositorio.salvarDeclaracao(id);
    repositorio.excluirDeclaracao(id);
    QVERIFY(!QDir(pasta() + QStringLiteral("11144477735")).exists());
    QVERIFY(registrados(repositorio).isEmpty());
    QVERIFY(!repositorio.getIdDeclaracaoAtual());
}

// Each row replaces de with para in one document of the source store; adotada says whether
// adoption should succeed.
void TestRepositorioVAXOXML::a_declaration_is_adopted_from_another_store_only_whole_data()
{
    QTest::addColumn<QString>("prefixo");
    QTest::addColumn<QByteArray>("de");
    QTest::addColumn<QByteArray>("para");
    QTest::addColumn<bool>("adotada");
    // Both empty: the document is left as written, so adoption succeeds.
    QTest::newRow("whole") << "DEC" << QByteArray() << QByteArray() << true;
    // Turns the empty root into an unclosed one.
    QTest::newRow("GC cut short") << "GC" << QByteArray("/>") << QByteArray(">") << false;
    // Uses a prefix never bound to a namespace.
    QTest::newRow("VC with a prefix never declared") << "VC" << QByteArray("<VariacaoCambial") << QByteArray("<x:VariacaoCambial") << false;
    // Inserts a control character, not allowed in XML text.
    QTest::newRow("DEC with a bad character") << "DEC" << QByteArray("<IdDeclaracao") << QByteArray("<IdDeclaracao \x01") << false;
    // Renames the identity element, so the document no longer holds one.
    QTest::newRow("DEC without its identity") << "DEC" << QByteArray("<IdDeclaracao") << QByteArray("<OutraIdentidade") << false;
    // The document names a different identifier from the folder being adopted.
    QTest::newRow("DEC of another CPF") << "DEC" << QByteArray("IDDeclaracao=\"11144477735\"") << QByteArray("IDDeclaracao=\"12345678909\"") << false;
}

// A restore fills a scratch store and adopts the declaration from it: every
// document is checked before any file here is replaced, and a damaged one
// changes nothing.
void TestRepositorioVAXOXML::a_declaration_is_adopted_from_another_store_only_whole()
{
    QFETCH(QString, prefixo);
    QFETCH(QByteArray, de);
    QFETCH(QByteArray, para);
    QFETCH(bool, adotada);
    const QString cpf = QStringLiteral("11144477735");
    const IdDeclaracao id = identidade(cpf, true, QStringLiteral("ANA SOUZA"));
    {
        RepositorioVAXOXML repositorio(pasta());
        repositorio.recuperarDeclaracao(id);
        repositorio.salvarDeclaracao(id);
    }
    const QString dec = pasta() + cpf + QStringLiteral("/DEC") + cpf + QStringLiteral(".xml");
    // The local DEC bytes, compared again when adoption fails.
    const QByteArray antes = ler(dec);

    QTemporaryDir outro;
    {
        RepositorioVAXOXML origem(outro.path());
        // Simplified and with another name, so an adopted declaration differs from the local one.
        origem.recuperarDeclaracao(identidade(cpf, false, QStringLiteral("ANA ADOTADA")));
        origem.salvarDeclaracao(identidade(cpf, false, QStringLiteral("ANA ADOTADA")));
    }
    const QString alterado = outro.path() + u'/' + cpf + u'/' + prefixo + cpf + QStringLiteral(".xml");
    QByteArray bytes = ler(alterado);
    // Guards that the row's text really occurs, so the replacement changes something.
    QVERIFY(de.isEmpty() || bytes.contains(de));
    escrever(alterado, bytes.replace(de, para));

    RepositorioVAXOXML repositorio(pasta());
    try {
        repositorio.adotarDeclaracao(outro.path(), cpf);
        // Reached without an exception only for the whole row.
        QVERIFY(adotada);
        QCOMPARE(repositorio.obterIdDeclaracao(cpf)->getNome(), QStringLiteral("ANA ADOTADA"));
        QVERIFY(!repositorio.obterIdDeclaracao(cpf)->isCompleta());
    } catch (const ERepositorioXMLError& e) {
        QVERIFY2(!adotada, qPrintable(e.mensagem()));
        // The message names the damaged file's full path in the source folder.
        QCOMPARE(e.mensagem(), QStringLiteral("Repositório XML - Erro Fatal, %1 está corrompido.").arg(alterado));
        QCOMPARE(ler(dec), antes);
        // Both the local DEC file and the register entry are unchanged after a refused adoption.
        QCOMPARE(repositorio.obterIdDeclaracao(cpf)->getNome(), QStringLiteral("ANA SOUZA"));
    }
}

VAXO_REGISTRAR_TESTE(TestRepositorioVAXOXML)

#include "TestRepositorioVAXOXML.moc"
