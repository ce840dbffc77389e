#include "Cli.h"

#include "ComandosEntrega.h"
#include "ComandosImportacao.h"

#include "core/EInvalido.h"
#include "core/Excecao.h"
#include "core/Formatador.h"
#include "core/Formatos.h"
#include "core/ServicoMensagensConsole.h"
#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "model/CadastrosDeclaracao.h"
#include "model/Declaracao.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/ITotaisDemonstrativos.h"
#include "services/Conversao.h"
#include "services/FabricaVAXO.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/IIteratorRepresentacao.h"
#include "tables/IIteratorTabela.h"
#include "tables/Representacao.h"
#include "tables/Validador.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <functional>

namespace {

const char* const kUso =
    "Uso: vaxo [--dados PASTA] [--tabelas PASTA] [--json] [COMANDO [OPÇÕES]]\n"
    "\n"
    "Opções globais:\n"
    "  --dados PASTA     pasta das declarações (em vez da configurada em VAXO2003.INI)\n"
    "  --tabelas PASTA   pasta das tabelas de referência\n"
    "  --json            saída em JSON (UTF-8) na saída padrão\n"
    "\n"
    "Comandos:\n"
    "  criar --cpf CPF --nome NOME (--completa | --simplificada)\n"
    "                    cria a declaração do CPF no modelo escolhido\n"
    "  listar            lista as declarações do cadastro\n"
    "  excluir --cpf CPF exclui a declaração do CPF\n"
    "  pendencias --cpf CPF\n"
    "                    lista os erros e avisos da declaração\n"
    "  resumo --cpf CPF  mostra o cálculo do imposto: os valores do registro de\n"
    "                    resumo do arquivo de entrega e o máximo de quotas\n"
    "  converter --cpf CPF (--completa | --simplificada) [--retificadora-sim]\n"
    "            [--compensar-nao]\n"
    "                    converte a declaração para o modelo indicado; à pergunta\n"
    "                    da retificadora responde Não (Sim com --retificadora-sim)\n"
    "                    e à de compensar o prejuízo da atividade rural responde\n"
    "                    Sim (Não com --compensar-nao)\n"
    "  gravar --cpf CPF [--pasta PASTA]\n"
    "                    grava o arquivo de entrega da declaração (pasta padrão:\n"
    "                    GRAVADAS na pasta do programa) e mostra o seu caminho\n"
    "  validar ARQUIVO   confere um arquivo de entrega ou uma cópia de segurança\n"
    "                    (e o recibo .REC ao lado, se houver)\n"
    "  copia --cpf CPF --pasta PASTA [--substituir]\n"
    "                    grava a cópia de segurança; uma cópia existente só é\n"
    "                    substituída com --substituir\n"
    "  restaurar ARQUIVO [--substituir]\n"
    "                    restaura uma cópia de segurança ou arquivo de entrega; a\n"
    "                    declaração existente do CPF só é substituída com\n"
    "                    --substituir\n"
    "  importar-anterior ARQUIVO [--substituir]\n"
    "                    nova declaração com os dados do arquivo de 2002\n"
    "                    (.F2O, .F2R ou .F2B)\n"
    "  importar-ganhos-capital ARQUIVO --cpf CPF\n"
    "  importar-moeda-estrangeira ARQUIVO --cpf CPF\n"
    "  importar-carne-lince ARQUIVO --cpf CPF\n"
    "  importar-atividade-rural ARQUIVO --cpf CPF\n"
    "                    importa o arquivo exportado pelo programa de ganhos de\n"
    "                    capital, de moeda estrangeira, do Carnê-lince ou da\n"
    "                    atividade rural para a declaração do CPF\n"
    "  tabela NOME       lista uma tabela de referência: UFs, Paises, Bancos,\n"
    "                    NaturezaOcupacao, OcupPrincipal, Dependencias, TipoBens,\n"
    "                    TipoBensAR, TipoDivida, TipoPagamentos, TipoAtividadesRurais,\n"
    "                    CondicoesExploracao, Representacoes\n"
    "\n"
    "Situação de saída: 0 concluído, 1 recusado pelo programa, 2 uso errado.\n";

using Recuperacao = std::function<std::shared_ptr<IIteratorTabela>(IFachadaVAXO&)>;

// The plain tables the command line lists, by the base name of their files.
const QList<QPair<QString, Recuperacao>>& tabelasSimples()
{
    static const QList<QPair<QString, Recuperacao>> lista = {
        {QStringLiteral("UFs"), &IFachadaVAXO::recuperarUFs},
        {QStringLiteral("Paises"), &IFachadaVAXO::recuperarPaises},
        {QStringLiteral("Bancos"), &IFachadaVAXO::recuperarBancos},
        {QStringLiteral("NaturezaOcupacao"), &IFachadaVAXO::recuperarNaturezaOcupacao},
        {QStringLiteral("Dependencias"), &IFachadaVAXO::recuperarDependencias},
        {QStringLiteral("TipoBens"), &IFachadaVAXO::recuperarTipoBens},
        {QStringLiteral("TipoBensAR"), &IFachadaVAXO::recuperarTipoBensAR},
        {QStringLiteral("TipoDivida"), &IFachadaVAXO::recuperarTipoDivida},
        {QStringLiteral("TipoPagamentos"), &IFachadaVAXO::recuperarTipoPagamentos},
        {QStringLiteral("TipoAtividadesRurais"), &IFachadaVAXO::recuperarTipoAtividadesRurais},
        {QStringLiteral("CondicoesExploracao"), &IFachadaVAXO::recuperarCondicoesExploracao},
    };
    return lista;
}

QJsonObject elementoJson(const ElementoTabela& e)
{
    return {{QStringLiteral("codigo"), e.getCodigo()}, {QStringLiteral("descricao"), e.getDescricao()}};
}

QString linhaElemento(const ElementoTabela& e, const QString& recuo = QString())
{
    return recuo + e.getCodigo() + QStringLiteral("  ") + e.getDescricao();
}


// One value of the summary: the field of the delivery file's summary record
// it goes into, and the amount (a count for the quotas).
struct CampoResumo {
    const char* chave;
    double valor;
};

// The values of record "20", in the record's order.
QList<CampoResumo> resumoCompleta(DeclaracaoCompleta& d, int maximoQuotas)
{
    const double saldo = d.getSaldoImposto();
    return {
        {"VR_RENDJUR", d.getRendimentosPJTitular()},
        {"VR_RENDFISIC", d.getRendimentosPF()},
        {"VR_RECEX", d.getRendimentosExterior()},
        {"VR_RESAR", d.getResultadoAtividadeRural()},
        {"VR_TOTTRIB", d.getTotalRendimentosTributaveis()},
        {"VR_PREVOF", d.getPrevidenciaOficial()},
        {"VR_PREVPRIV", d.getPrevidenciaPrivada()},
        {"VR_FAPI", d.getFAPI()},
        {"VR_TOTPRIVADA", d.getPrevidenciaPrivadaFAPI()},
        {"VR_DEPEN", d.getDeducaoDependentes()},
        {"VR_DESPINST", d.getDespesasInstrucao()},
        {"VR_DESPMEDIC", d.getDespesasMedicas()},
        {"VR_PENSAO", d.getPensaoAlimenticia()},
        {"VR_LIVCAIX", d.getLivroCaixa()},
        {"VR_DEDUC", d.getTotalDeducoes()},
        {"VR_BASECALC", d.getBaseCalculo()},
        {"VR_IMPOSTO", d.calcularImposto(d.getBaseCalculo())},
        {"VR_DEDIMPOSTO", d.getDeducaoIncentivo()},
        {"VR_IMPDEV", d.getImpostoDevido()},
        {"VR_IMPFONTE", d.getImpostoRetidoTitular()},
        {"VR_CARNELINCE", d.getCarneLince()},
        {"VR_IMPCOMPL", d.getImpostoComplementar()},
        {"VR_IMPEXT", d.getImpostoPagoExteriorCompensado()},
        {"VR_TOTIMPPAGO", d.getTotalImpostoPago()},
        {"VR_IMPREST", saldo < 0 ? -saldo : 0.0},
        {"VR_IMPPAGAR", saldo < 0 ? 0.0 : saldo},
        {"NR_QUOTAS", static_cast<double>(qMin(d.getNumeroQuotas(), maximoQuotas))},
        {"VR_QUOTA", d.getValorQuota()},
        {"VR_BENSANT", d.getBensAnterior()},
        {"VR_BENSATUAL", d.getBensAtual()},
        {"VR_DIVIDAANT", d.getDividasAnterior()},
        {"VR_DIVIDAATUAL", d.getDividasAtual()},
        {"VR_CONJUGE", d.getTotalConjuge()},
        {"VR_TOTISENTOS", d.getTotalIsentos()},
        {"VR_TOTEXCLUS", d.getTotalExclusivos()},
        {"VR_IMPGC", d.getImpostoGanhosCapital()},
        {"VR_IMPRV", d.getImpostoRendaVariavel()},
        {"VR_RENDJURDEPENDENTE", d.getRendimentosPJDependentes()},
        {"VR_IMPFONTEDEPENDENTE", d.getImpostoRetidoDependentes()},
        {"VR_IMPPAGOVCBENS", d.getImpostoPagoMoedaEstrangeiraBens()},
        {"VR_IMPPAGOVCESPECIE", d.getImpostoMoedaEspecie()},
    };
}

// The values of record "18", in the record's order.
QList<CampoResumo> resumoSimplificada(DeclaracaoSimplificada& d, int maximoQuotas)
{
    const double saldo = d.getSaldoImposto();
    return {
        {"VR_RENDTRIB", d.getTotalRendimentosTributaveis()},
        {"VR_DESCSIMP", d.getTotalDeducoes()},
        {"VR_BASECALC", d.getBaseCalculo()},
        {"VR_IMPDEVIDO", d.getImpostoDevido()},
        {"VR_IMPOSTO", d.getImpostoRetidoFonte()},
        {"VR_LINCE", d.getCarneLinceComplementar()},
        {"VR_IMPRESTIT", saldo < 0 ? -saldo : 0.0},
        {"VR_IMPPAGAR", saldo < 0 ? 0.0 : saldo},
        {"NR_QUOTAS", static_cast<double>(qMin(d.getNumeroQuotas(), maximoQuotas))},
        {"VR_QUOTA", d.getValorQuota()},
        {"VR_TOTISENTO", d.getTotalIsentos()},
        {"VR_TOTEXCLUSIVO", d.getTotalExclusivos()},
        {"VR_CONJUGE", d.getTotalConjuge()},
        {"VR_RENDTRIBDEPENDENTE", d.getRendimentosPJDependentes()},
        {"VR_IMPOSTODEPENDENTE", d.getImpostoRetidoDependentes()},
        {"VR_IMPPAGOESPECIE", d.getImpostoMoedaEspecie()},
    };
}

// The special demonstratives' amounts that enter the declaration, both
// models: the summary records carry only some of them, and the simplified
// model takes them as transports.
QList<CampoResumo> resumoDemonstrativos(Declaracao& d)
{
    ITotaisDemonstrativos* t = d.getCadastros().demonstrativos;
    if (!t)
        return {};
    const IdDeclaracao& id = *d.getIdDeclaracao();
    return {
        {"AR_RESTRIB_BRASIL", t->resultadoTributavelAtividadeRuralBrasil(id)},
        {"AR_RESTRIB_EXTERIOR", t->resultadoTributavelAtividadeRuralExterior(id)},
        {"AR_NAOTRIB", t->isentoAtividadeRuralTitular(id) + t->isentoAtividadeRuralDependentes(id)},
        {"GC_ISENTO", t->ganhosCapitalPequenoValor(id) + t->ganhosCapitalUnicoImovel(id) + t->ganhosCapitalReducao(id)},
        {"GC_EXCLUSIVO", t->ganhosCapitalExclusivo(id)},
        {"GC_IMPOSTOPAGO", t->ganhosCapitalImpostoPago(id)},
        {"VC_ISENTO", t->variacaoCambialIsento(id)},
        {"VC_EXCLUSIVOBENS", t->variacaoCambialExclusivoBens(id)},
        {"VC_EXCLUSIVOESPECIE", t->variacaoCambialExclusivoEspecie(id)},
        {"VC_IMPOSTOBENS", t->variacaoCambialImpostoPagoBens(id)},
        {"VC_IMPOSTOESPECIE", t->variacaoCambialImpostoEspecie(id)},
        {"RV_GANHOS", t->rendaVariavelGanhosLiquidos(id)},
        {"RV_IMPOSTOPAGO", t->rendaVariavelImpostoPago(id)},
    };
}

// The caption of each value in the readable summary, grouped as the summary
// screens group them.
struct SecaoResumo {
    QString titulo;
    QList<QPair<const char*, QString>> linhas;
};

const QList<SecaoResumo>& secoesCompleta()
{
    static const QList<SecaoResumo> secoes = {
        {QStringLiteral("RENDIMENTOS TRIBUTÁVEIS"),
         {{"VR_RENDJUR", QStringLiteral("Recebidos de pessoas jurídicas pelo titular")},
          {"VR_RENDJURDEPENDENTE", QStringLiteral("Recebidos de pessoas jurídicas pelos dependentes")},
          {"VR_RENDFISIC", QStringLiteral("Recebidos de pessoas físicas")},
          {"VR_RECEX", QStringLiteral("Recebidos do exterior")},
          {"VR_RESAR", QStringLiteral("Resultado tributável da atividade rural")},
          {"VR_TOTTRIB", QStringLiteral("Total")}}},
        {QStringLiteral("DEDUÇÕES"),
         {{"VR_PREVOF", QStringLiteral("Contribuição à previdência oficial")},
          {"VR_PREVPRIV", QStringLiteral("Contribuição à previdência privada")},
          {"VR_FAPI", QStringLiteral("Contribuição ao FAPI")},
          {"VR_TOTPRIVADA", QStringLiteral("Previdência privada e FAPI dedutíveis")},
          {"VR_DEPEN", QStringLiteral("Dependentes")},
          {"VR_DESPINST", QStringLiteral("Despesas com instrução")},
          {"VR_DESPMEDIC", QStringLiteral("Despesas médicas")},
          {"VR_PENSAO", QStringLiteral("Pensão alimentícia judicial")},
          {"VR_LIVCAIX", QStringLiteral("Livro caixa")},
          {"VR_DEDUC", QStringLiteral("Total")}}},
        {QStringLiteral("CÁLCULO DO IMPOSTO"),
         {{"VR_BASECALC", QStringLiteral("Base de cálculo")},
          {"VR_IMPOSTO", QStringLiteral("Imposto")},
          {"VR_DEDIMPOSTO", QStringLiteral("Dedução de incentivo")},
          {"VR_IMPDEV", QStringLiteral("Imposto devido")},
          {"VR_IMPFONTE", QStringLiteral("Imposto retido na fonte do titular")},
          {"VR_IMPFONTEDEPENDENTE", QStringLiteral("Imposto retido na fonte dos dependentes")},
          {"VR_CARNELINCE", QStringLiteral("Carnê-Lince")},
          {"VR_IMPCOMPL", QStringLiteral("Imposto complementar")},
          {"VR_IMPEXT", QStringLiteral("Imposto pago no exterior")},
          {"VR_TOTIMPPAGO", QStringLiteral("Total do imposto pago")},
          {"VR_IMPREST", QStringLiteral("Imposto a restituir")},
          {"VR_IMPPAGAR", QStringLiteral("Saldo de imposto a pagar")},
          {"QT_MAX_QUOTAS", QStringLiteral("Quantidade máxima de quotas")},
          {"NR_QUOTAS", QStringLiteral("Número de quotas")},
          {"VR_QUOTA", QStringLiteral("Valor da quota")},
          {"VR_IMPPAGOVCESPECIE", QStringLiteral("Ganho de Capital - Moeda em Espécie")}}},
        {QStringLiteral("OUTRAS INFORMAÇÕES"),
         {{"VR_BENSANT", QStringLiteral("Bens e Direitos em 31/12/2001")},
          {"VR_BENSATUAL", QStringLiteral("Bens e Direitos em 31/12/2002")},
          {"VR_DIVIDAANT", QStringLiteral("Dívidas e Ônus Reais em 31/12/2001")},
          {"VR_DIVIDAATUAL", QStringLiteral("Dívidas e Ônus Reais em 31/12/2002")},
          {"VR_CONJUGE", QStringLiteral("Total do cônjuge")},
          {"VR_TOTISENTOS", QStringLiteral("Rendimentos isentos e não-tributáveis")},
          {"VR_TOTEXCLUS", QStringLiteral("Rendimentos sujeitos à tributação exclusiva/definitiva")},
          {"VR_IMPGC", QStringLiteral("Imposto pago sobre ganhos de capital")},
          {"VR_IMPPAGOVCBENS", QStringLiteral("Imposto pago sobre ganhos em moeda estrangeira - bens")},
          {"VR_IMPRV", QStringLiteral("Imposto pago sobre renda variável")}}},
    };
    return secoes;
}

const QList<SecaoResumo>& secoesSimplificada()
{
    static const QList<SecaoResumo> secoes = {
        {QStringLiteral("RENDIMENTOS TRIBUTÁVEIS E DESCONTO"),
         {{"VR_RENDTRIB", QStringLiteral("Total de rendimentos tributáveis")},
          {"VR_RENDTRIBDEPENDENTE", QStringLiteral("Recebidos de pessoas jurídicas pelos dependentes")},
          {"VR_DESCSIMP", QStringLiteral("Desconto simplificado")},
          {"VR_BASECALC", QStringLiteral("Base de cálculo")}}},
        {QStringLiteral("CÁLCULO DO IMPOSTO"),
         {{"VR_IMPDEVIDO", QStringLiteral("Imposto devido")},
          {"VR_IMPOSTO", QStringLiteral("Imposto retido na fonte do titular e dos dependentes")},
          {"VR_IMPOSTODEPENDENTE", QStringLiteral("Imposto retido na fonte dos dependentes")},
          {"VR_LINCE", QStringLiteral("Carnê-lince e Imposto Complementar (Mensalão)")},
          {"VR_IMPRESTIT", QStringLiteral("Imposto a restituir")},
          {"VR_IMPPAGAR", QStringLiteral("Saldo de imposto a pagar")},
          {"QT_MAX_QUOTAS", QStringLiteral("Quantidade máxima de quotas")},
          {"NR_QUOTAS", QStringLiteral("Número de quotas")},
          {"VR_QUOTA", QStringLiteral("Valor da quota")},
          {"VR_IMPPAGOESPECIE", QStringLiteral("Ganho de Capital - Moeda em Espécie")}}},
        {QStringLiteral("OUTRAS INFORMAÇÕES"),
         {{"VR_TOTISENTO", QStringLiteral("Rendimentos isentos e não-tributáveis")},
          {"VR_TOTEXCLUSIVO", QStringLiteral("Rendimentos sujeitos à tributação exclusiva/definitiva")},
          {"VR_CONJUGE", QStringLiteral("Total do cônjuge")}}},
    };
    return secoes;
}

const SecaoResumo& secaoDemonstrativos()
{
    static const SecaoResumo secao = {
        QStringLiteral("DEMONSTRATIVOS"),
        {{"AR_RESTRIB_BRASIL", QStringLiteral("Atividade rural - resultado tributável - Brasil")},
         {"AR_RESTRIB_EXTERIOR", QStringLiteral("Atividade rural - resultado tributável - Exterior")},
         {"AR_NAOTRIB", QStringLiteral("Atividade rural - resultado não-tributável")},
         {"GC_ISENTO", QStringLiteral("Ganhos de capital - parcela isenta")},
         {"GC_EXCLUSIVO", QStringLiteral("Ganhos de capital - tributação exclusiva")},
         {"GC_IMPOSTOPAGO", QStringLiteral("Ganhos de capital - imposto pago")},
         {"VC_ISENTO", QStringLiteral("Moeda estrangeira - parcela isenta")},
         {"VC_EXCLUSIVOBENS", QStringLiteral("Moeda estrangeira - bens e aplicações")},
         {"VC_EXCLUSIVOESPECIE", QStringLiteral("Moeda estrangeira - moeda em espécie")},
         {"VC_IMPOSTOBENS", QStringLiteral("Moeda estrangeira - imposto pago - bens e aplicações")},
         {"VC_IMPOSTOESPECIE", QStringLiteral("Moeda estrangeira - imposto - moeda em espécie")},
         {"RV_GANHOS", QStringLiteral("Renda variável - ganhos líquidos")},
         {"RV_IMPOSTOPAGO", QStringLiteral("Renda variável - imposto pago")}}};
    return secao;
}

bool ehContagem(const char* chave)
{
    return qstrcmp(chave, "NR_QUOTAS") == 0 || qstrcmp(chave, "QT_MAX_QUOTAS") == 0;
}

// An amount as a JSON number with exactly two decimals, rounded as the
// delivery file rounds it.
QByteArray numeroJson(double valor)
{
    QString texto = Formatos::numero(valor, 2, false);
    if (texto == u"-0,00")
        texto = QStringLiteral("0,00");
    return texto.replace(Formatos::kSeparadorDecimal, u'.').toLatin1();
}

} // namespace

Cli::Cli() = default;
Cli::~Cli() = default;

int Cli::executar(const QStringList& argumentos)
{
    bool json = false;
    QString dados;
    QString tabelas;
    QStringList resto;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == u"--json") {
            json = true;
        } else if (a == u"--dados" || a == u"--tabelas") {
            if (i + 1 >= argumentos.size() || argumentos[i + 1].isEmpty())
                return uso(QStringLiteral("Falta a pasta de %1").arg(a));
            (a == u"--dados" ? dados : tabelas) = argumentos[++i];
        } else if (a == u"--ajuda" || a == u"--help" || a == u"-h") {
            std::fputs(kUso, stdout);
            return kConcluido;
        } else {
            resto.append(a);
        }
    }
    saida_ = std::make_unique<SaidaCli>(json);

    ini_ = TIni::obter();
    if (!dados.isEmpty())
        ini_->substituirDirDados(dados);
    if (!tabelas.isEmpty())
        ini_->substituirDirTabBases(tabelas);

    if (resto.isEmpty())
        return semComando();
    const QString comando = resto.takeFirst();
    try {
        const int status = [&]() -> int {
            if (comando == u"tabela")
                return comandoTabela(resto);
            if (comando == u"criar")
                return comandoCriar(resto);
            if (comando == u"listar")
                return comandoListar(resto);
            if (comando == u"excluir")
                return comandoExcluir(resto);
            if (comando == u"pendencias")
                return comandoPendencias(resto);
            if (comando == u"resumo")
                return comandoResumo(resto);
            if (comando == u"converter")
                return comandoConverter(resto);
            using ComandoEntrega = int (ComandosEntrega::*)(const QStringList&);
            static const QList<QPair<QString, ComandoEntrega>> comandosEntrega = {
                {QStringLiteral("gravar"), &ComandosEntrega::gravar},
                {QStringLiteral("validar"), &ComandosEntrega::validar},
                {QStringLiteral("copia"), &ComandosEntrega::copia},
                {QStringLiteral("restaurar"), &ComandosEntrega::restaurar},
                {QStringLiteral("importar-anterior"), &ComandosEntrega::importarAnterior},
            };
            for (const auto& [nome, executarComando] : comandosEntrega) {
                if (comando == nome) {
                    ComandosEntrega entrega(fachada(), *saida_, *ini_);
                    return (entrega.*executarComando)(resto);
                }
            }
            using ComandoImportacao = int (ComandosImportacao::*)(const QStringList&);
            static const QList<QPair<QString, ComandoImportacao>> comandosImportacao = {
                {QStringLiteral("importar-ganhos-capital"), &ComandosImportacao::ganhosCapital},
                {QStringLiteral("importar-moeda-estrangeira"), &ComandosImportacao::moedaEstrangeira},
                {QStringLiteral("importar-carne-lince"), &ComandosImportacao::carneLince},
                {QStringLiteral("importar-atividade-rural"), &ComandosImportacao::atividadeRural},
            };
            for (const auto& [nome, executarComando] : comandosImportacao) {
                if (comando == nome) {
                    ComandosImportacao importacao(fachada(), *saida_);
                    return (importacao.*executarComando)(resto);
                }
            }
            return uso(QStringLiteral("Comando desconhecido: %1").arg(comando));
        }();
        // Whatever the command left waiting is written before the program ends.
        if (fachada_)
            fachada_->gravarPendentes();
        return status;
    } catch (const Excecao& e) {
        return saida_->recusa(e.mensagem());
    }
}

int Cli::uso(const QString& erro)
{
    std::fputs((erro + u'\n').toUtf8().constData(), stderr);
    std::fputs(kUso, stderr);
    return kUsoErrado;
}

int Cli::semComando()
{
    if (saida_->json()) {
        saida_->valor(QJsonObject{
            {QStringLiteral("dirDados"), ini_->getDirDados()},
            {QStringLiteral("dirTabBases"), ini_->getDirTabBases()},
        });
        return kConcluido;
    }
    std::fputs(kUso, stdout);
    saida_->texto(QString());
    saida_->texto(QStringLiteral("Pasta de dados:   %1").arg(ini_->getDirDados()));
    saida_->texto(QStringLiteral("Pasta de tabelas: %1").arg(ini_->getDirTabBases()));
    saida_->texto(QString());
    try {
        return comandoListar({});
    } catch (const Excecao& e) {
        return saida_->recusa(e.mensagem());
    }
}

IFachadaVAXO& Cli::fachada()
{
    if (!fachada_) {
        fachada_ = FabricaVAXO::criarFachada(ini_->getDirDados(), ini_->getDirTabBases());
        // What a command saves is written as one whole when it is done, and
        // before it says so; a command that fails writes nothing.
        fachada_->adiarGravacoes();
    }
    return *fachada_;
}

QString Cli::opcao(const QStringList& argumentos, const QString& nome)
{
    const qsizetype i = argumentos.indexOf(nome);
    return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
}

int Cli::comandoCriar(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    const QString nome = opcao(argumentos, QStringLiteral("--nome"));
    const bool completa = argumentos.contains(QStringLiteral("--completa"));
    const bool simplificada = argumentos.contains(QStringLiteral("--simplificada"));
    if (opcao(argumentos, QStringLiteral("--cpf")).isNull() || nome.isNull() || completa == simplificada)
        return uso(QStringLiteral("criar pede --cpf, --nome e um dos modelos, --completa ou --simplificada"));

    // The order of the new-declaration dialog: CPF, duplicate, name, model.
    IdDeclaracao id;
    id.setNome(nome);
    id.setCPF(cpf);
    id.setIdDeclaracao(id.getCPF());
    try {
        Validador::validarCPF(id.getCPF());
    } catch (const EInvalido& e) {
        return saida_->recusa(e.mensagem());
    }
    if (fachada().existeDeclaracao(id))
        return saida_->recusa(QStringLiteral(
            "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF."));
    try {
        Validador::validarNome(nome);
    } catch (const EInvalido& e) {
        return saida_->recusa(e.mensagem());
    }
    id.setCompleta(completa);

    fachada().recuperarDeclaracao(id);
    fachada().salvarDeclaracao(id);
    fachada().gravarPendentes();
    if (saida_->json())
        saida_->valor(QJsonObject{{QStringLiteral("cpf"), id.getCPF()}, {QStringLiteral("nome"), id.getNome()},
                                  {QStringLiteral("completa"), completa}});
    else
        saida_->texto(QStringLiteral("Declaração criada: %1 %2").arg(id.getCPFFormatado(), id.getNome()));
    return kConcluido;
}

int Cli::comandoListar(const QStringList& argumentos)
{
    if (!argumentos.isEmpty())
        return uso(QStringLiteral("listar não tem opções"));
    const auto lista = fachada().listarIdDeclaracoes();
    QJsonArray json;
    for (IdDeclaracaoPtr id = lista->primeiro(); id; id = lista->proximo(id.get())) {
        json.append(QJsonObject{
            {QStringLiteral("cpf"), id->getCPF()},
            {QStringLiteral("nome"), id->getNome()},
            {QStringLiteral("gerada"), id->isGerada()},
            {QStringLiteral("retificadora"), TClasseStr::FlagParaTexto(id->getRetificadora())},
            {QStringLiteral("completa"), id->isCompleta()},
        });
        if (!saida_->json())
            saida_->texto(QStringLiteral("%1  %2  %3%4").arg(id->getCPFFormatado(), id->getNome(),
                                                            id->isCompleta() ? QStringLiteral("Completa") : QStringLiteral("Simplificada"),
                                                            id->isGerada() ? QStringLiteral("  (gravada)") : QString()));
    }
    if (saida_->json())
        saida_->valor(json);
    else if (json.isEmpty())
        saida_->texto(QStringLiteral("Nenhuma declaração no cadastro."));
    return kConcluido;
}

int Cli::comandoExcluir(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    if (cpf.isEmpty())
        return uso(QStringLiteral("excluir pede --cpf"));
    const IdDeclaracaoPtr id = fachada().obterIdDeclaracao(cpf);
    if (!id)
        return saida_->recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));
    fachada().excluirDeclaracao(*id);
    fachada().gravarPendentes();
    if (!saida_->json())
        saida_->texto(QStringLiteral("Declaração excluída: %1").arg(id->getCPFFormatado()));
    else
        saida_->valor(QJsonObject{{QStringLiteral("excluida"), id->getCPF()}});
    return kConcluido;
}

int Cli::comandoPendencias(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    if (cpf.isEmpty())
        return uso(QStringLiteral("pendencias pede --cpf"));
    const IdDeclaracaoPtr id = fachada().obterIdDeclaracao(cpf);
    if (!id)
        return saida_->recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));

    const ListaPendencias pendencias = fachada().verificarPendencias(*id);
    int erros = 0;
    QJsonArray itens;
    QString fichaAnterior;
    for (const Pendencia& p : pendencias) {
        erros += p.isErro() ? 1 : 0;
        itens.append(QJsonObject{
            {QStringLiteral("erro"), p.isErro()},
            {QStringLiteral("ficha"), p.getFicha()},
            {QStringLiteral("campo"), p.getCampo()},
            {QStringLiteral("numero"), p.getNumero()},
            {QStringLiteral("mensagem"), p.getMensagem()},
        });
        if (!saida_->json()) {
            // Grouped by ficha, as the pending-items window shows them.
            if (p.getFicha() != fichaAnterior)
                saida_->texto(p.getFicha());
            fichaAnterior = p.getFicha();
            saida_->texto(QStringLiteral("  %1 %2").arg(p.isErro() ? QStringLiteral("ERRO ") : QStringLiteral("AVISO"),
                                                         FmtMsgErr(p.getMensagem())));
        }
    }
    const int avisos = static_cast<int>(pendencias.size()) - erros;
    if (saida_->json()) {
        saida_->valor(QJsonObject{{QStringLiteral("erros"), erros}, {QStringLiteral("avisos"), avisos},
                                  {QStringLiteral("itens"), itens}});
    } else if (pendencias.empty()) {
        saida_->texto(QStringLiteral("Não há erro nem aviso para esta declaração, de acordo com as informações fornecidas até o momento."));
    } else {
        saida_->texto(QStringLiteral("Erros: %1  Avisos: %2").arg(erros).arg(avisos));
    }
    return kConcluido;
}

int Cli::comandoTabela(const QStringList& argumentos)
{
    if (argumentos.size() != 1)
        return uso(QStringLiteral("Informe o nome de uma tabela"));
    const QString nome = argumentos.first();

    QJsonArray json;
    const auto mesmoNome = [&](const QString& n) { return n.compare(nome, Qt::CaseInsensitive) == 0; };

    if (mesmoNome(QStringLiteral("OcupPrincipal"))) {
        auto grupos = fachada().recuperarOcupacaoPrincipal();
        while (grupos->temProximo()) {
            const auto* grupo = static_cast<const ElementoTabelaComposite*>(grupos->proximo());
            QJsonArray ocupacoes;
            if (!saida_->json())
                saida_->texto(linhaElemento(*grupo));
            auto filhos = grupo->getSubElementos();
            while (filhos->temProximo()) {
                const ElementoTabela* ocupacao = filhos->proximo();
                if (saida_->json())
                    ocupacoes.append(elementoJson(*ocupacao));
                else
                    saida_->texto(linhaElemento(*ocupacao, QStringLiteral("    ")));
            }
            QJsonObject objeto = elementoJson(*grupo);
            objeto.insert(QStringLiteral("ocupacoes"), ocupacoes);
            json.append(objeto);
        }
    } else if (mesmoNome(QStringLiteral("Representacoes"))) {
        auto representacoes = fachada().recuperarRepresentacoes();
        while (representacoes->temProximo()) {
            const Representacao* r = representacoes->proximo();
            json.append(QJsonObject{
                {QStringLiteral("codigo"), r->getCodigo()},
                {QStringLiteral("cidade"), r->getCidade()},
                {QStringLiteral("pais"), r->getPais()},
                {QStringLiteral("representacao"), r->getRepresentacao()},
            });
            if (!saida_->json())
                saida_->texto(QStringLiteral("%1  %2 (%3): %4").arg(r->getCodigo(), r->getCidade(), r->getPais(), r->getRepresentacao()));
        }
    } else {
        const auto& lista = tabelasSimples();
        const auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& par) { return mesmoNome(par.first); });
        if (it == lista.end())
            return uso(QStringLiteral("Tabela desconhecida: %1").arg(nome));
        auto elementos = it->second(fachada());
        while (elementos->temProximo()) {
            const ElementoTabela* e = elementos->proximo();
            json.append(elementoJson(*e));
            if (!saida_->json())
                saida_->texto(linhaElemento(*e));
        }
    }

    if (saida_->json())
        saida_->valor(json);
    return kConcluido;
}

int Cli::comandoResumo(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    if (cpf.isEmpty())
        return uso(QStringLiteral("resumo pede --cpf"));
    const IdDeclaracaoPtr id = fachada().obterIdDeclaracao(cpf);
    if (!id)
        return saida_->recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));

    Declaracao& declaracao = fachada().recuperarDeclaracao(*id);
    // As the summary screens do: the maximum first, which puts the chosen
    // number of quotas in step with the balance; then, with a balance to
    // pay, the chosen number held within 1 and the maximum, as the quota
    // spinner holds it. Nothing is saved.
    const int maximo = declaracao.getQuantidadeMaximaQuotas();
    if (declaracao.temImpostoAPagar())
        declaracao.setNumeroQuotas(qBound(1, declaracao.getNumeroQuotas(), maximo));
    QList<CampoResumo> campos;
    if (auto* completa = dynamic_cast<DeclaracaoCompleta*>(&declaracao))
        campos = resumoCompleta(*completa, maximo);
    else if (auto* simplificada = dynamic_cast<DeclaracaoSimplificada*>(&declaracao))
        campos = resumoSimplificada(*simplificada, maximo);
    campos += resumoDemonstrativos(declaracao);
    const bool ehCompleta = id->isCompleta();

    if (saida_->json()) {
        // Written by hand so that the fields keep the record's order and
        // every amount its two decimals.
        QByteArray json = "{\"modelo\":\"";
        json += ehCompleta ? "completa" : "simplificada";
        json += "\",\"QT_MAX_QUOTAS\":" + QByteArray::number(maximo);
        for (const CampoResumo& c : campos) {
            json += ",\"" + QByteArray(c.chave) + "\":";
            json += ehContagem(c.chave) ? QByteArray::number(qRound(c.valor)) : numeroJson(c.valor);
        }
        json += '}';
        std::fputs((json + '\n').constData(), stdout);
        return kConcluido;
    }

    QHash<QByteArray, double> valores;
    valores.insert("QT_MAX_QUOTAS", maximo);
    for (const CampoResumo& c : campos)
        valores.insert(c.chave, c.valor);
    saida_->texto(QStringLiteral("Resumo da Declaração %1 - CPF %2 - %3")
                      .arg(ehCompleta ? QStringLiteral("Completa") : QStringLiteral("Simplificada"),
                           id->getCPFFormatado(), id->getNome()));
    QList<SecaoResumo> secoes = ehCompleta ? secoesCompleta() : secoesSimplificada();
    secoes << secaoDemonstrativos();
    for (const SecaoResumo& secao : secoes) {
        saida_->texto(QString());
        saida_->texto(secao.titulo);
        for (const auto& [chave, rotulo] : secao.linhas) {
            const double valor = valores.value(chave);
            const QString texto = ehContagem(chave) ? QString::number(qRound(valor)) : Formatador::formataValor(valor);
            saida_->texto(QStringLiteral("  ") + (rotulo + u' ').leftJustified(60, u'.') + u' ' + texto.rightJustified(17));
        }
    }
    return kConcluido;
}

int Cli::comandoConverter(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    const bool paraCompleta = argumentos.contains(QStringLiteral("--completa"));
    const bool paraSimplificada = argumentos.contains(QStringLiteral("--simplificada"));
    if (cpf.isEmpty() || paraCompleta == paraSimplificada)
        return uso(QStringLiteral("converter pede --cpf e um dos modelos, --completa ou --simplificada"));
    const bool continuarRetificadora = argumentos.contains(QStringLiteral("--retificadora-sim"));
    const bool compensarPrejuizo = !argumentos.contains(QStringLiteral("--compensar-nao"));

    const IdDeclaracaoPtr id = fachada().obterIdDeclaracao(cpf);
    if (!id)
        return saida_->recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));
    if (id->isCompleta() == paraCompleta)
        return saida_->recusa(QStringLiteral("A declaração do CPF %1 já é do modelo %2.")
                                  .arg(id->getCPFFormatado(),
                                       paraCompleta ? QStringLiteral("Completo") : QStringLiteral("Simplificado")));

    // The questions are answered by their text, as the options ask; the
    // confirmation is always yes, and notices are only printed.
    TMsgErro::definirServico(std::make_shared<ServicoMensagensConsole>(
        [continuarRetificadora, compensarPrejuizo](const QString& mensagem, Botoes botoes) {
            if (mensagem.contains(QStringLiteral("Continua a conversão?")))
                return continuarRetificadora ? Botao::Sim : Botao::Nao;
            if (mensagem.contains(QStringLiteral("Deseja compensar o prejuízo?")))
                return compensarPrejuizo ? Botao::Sim : Botao::Nao;
            if (botoes == (Botao::Ok | Botao::Cancelar))
                return Botao::Ok;
            return ServicoMensagensConsole::respostaCautelosa(botoes);
        }));

    Conversao conversao(fachada(), fachada().atividadeRuralConversao());
    QString motivo;
    if (!conversao.podeConverter(id.get(), &motivo))
        return saida_->recusaMostrada(motivo);
    if (!conversao.converter(id.get()))
        return saida_->recusaMostrada(Conversao::kConversaoCancelada);
    fachada().gravarPendentes();

    if (saida_->json())
        saida_->valor(QJsonObject{{QStringLiteral("cpf"), id->getCPF()},
                                  {QStringLiteral("modelo"),
                                   id->isCompleta() ? QStringLiteral("completa") : QStringLiteral("simplificada")}});
    else
        saida_->texto(QStringLiteral("Declaração convertida para o modelo %1: %2 %3")
                          .arg(id->isCompleta() ? QStringLiteral("Completo") : QStringLiteral("Simplificado"),
                               id->getCPFFormatado(), id->getNome()));
    return kConcluido;
}
