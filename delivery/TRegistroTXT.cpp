#include "TRegistroTXT.h"

#include "core/EInvalido.h"

#include <map>
#include <utility>

TRegistroTXT::~TRegistroTXT() = default;

void TRegistroTXT::adicionarCampo(const QString& nome, const QString& tipo)
{
    adicionarCampoControle(nome, tipo, false);
}

void TRegistroTXT::adicionarCampoControle(const QString& nome, const QString& tipo, bool controle)
{
    const TCampoTXT campo(nome, tipo, controle);
    campos_.emplace_back(campo, proximaColuna_);
    proximaColuna_ += campo.getTamanho();
}

void TRegistroTXT::iniciarLeiaute(const QString& tipo)
{
    campos_.clear();
    proximaColuna_ = 0;
    tipo_ = tipo;
}

void TRegistroTXT::adicionarCampos(std::span<const CampoLeiaute> leiaute)
{
    // A delivery file builds hundreds of thousands of records from a few
    // dozen layouts: each layout's fields are parsed once (per thread) and
    // copied from then on, a copy being the pointer to their description.
    thread_local std::map<std::pair<const CampoLeiaute*, std::size_t>, std::vector<TCampoTXT>> prontos;
    const std::pair chave{leiaute.data(), leiaute.size()};
    auto pronto = prontos.find(chave);
    if (pronto == prontos.end()) {
        // Kept only once every field has parsed: a bad layout raises each time.
        std::vector<TCampoTXT> campos;
        campos.reserve(leiaute.size());
        for (const CampoLeiaute& campo : leiaute)
            campos.emplace_back(QString::fromUtf8(campo.nome), QString::fromUtf8(campo.tipo), campo.controle);
        pronto = prontos.emplace(chave, std::move(campos)).first;
    }
    campos_.reserve(campos_.size() + pronto->second.size());
    for (const TCampoTXT& campo : pronto->second) {
        campos_.emplace_back(campo, proximaColuna_);
        proximaColuna_ += campo.getTamanho();
    }
}

template <class Nome>
const TCampoReg* TRegistroTXT::procurar(const Nome& nome) const
{
    // A few layouts name a field with a final blank ("NM_NOME "); the blank
    // does not tell fields apart.
    // Views, not copies: a record is searched by name for every field read.
    // The name as the layout spells it is the common case, compared first
    // byte for byte; any other spelling goes through the full comparison.
    for (const auto& campo : campos_)
        if (campo.getCampo().getNome() == nome)
            return &campo;
    const QString texto(nome);
    const QStringView procurado = QStringView(texto).trimmed();
    for (const auto& campo : campos_) {
        const QStringView candidato = QStringView(campo.getCampo().getNome()).trimmed();
        if (candidato.size() == procurado.size() && candidato.compare(procurado, Qt::CaseInsensitive) == 0)
            return &campo;
    }
    throw EInvalido(QStringLiteral("Campo não encontrado: ") + nome + QStringLiteral(" no Registro tipo ") + tipo_ + u'.');
}

TCampoTXT& TRegistroTXT::campo(QLatin1StringView nome)
{
    return const_cast<TCampoReg*>(procurar(nome))->getCampo();
}

TCampoTXT& TRegistroTXT::campo(const QString& nome)
{
    return const_cast<TCampoReg*>(procurar(nome))->getCampo();
}

const TCampoTXT& TRegistroTXT::campo(const QString& nome) const
{
    return procurar(nome)->getCampo();
}

QString TRegistroTXT::getLinha() const
{
    // Every field straight into its columns. A field whose line form is not
    // its width (an amount too large for it) makes the line field after
    // field instead, as wide as its fields' forms come out.
    QString linha(proximaColuna_, Qt::Uninitialized);
    QChar* destino = linha.data();
    for (const auto& campo : campos_) {
        if (!campo.getCampo().escreverFormatado(destino + campo.getInicio())) {
            linha.clear();
            linha.reserve(proximaColuna_);
            for (const auto& parte : campos_)
                parte.getCampo().anexarFormatado(linha);
            return linha;
        }
    }
    return linha;
}

void TRegistroTXT::setLinha(const QString& linha)
{
    if (linha.size() != proximaColuna_)
        throw EInvalido(QStringLiteral("Tamanho da linha (%1) diferente do tamanho do registro %2 (%3)")
                            .arg(linha.size())
                            .arg(tipo_)
                            .arg(proximaColuna_));
    for (auto& campo : campos_)
        campo.getCampo().setTexto(QStringView(linha).mid(campo.getInicio(), campo.getCampo().getTamanho()));
}

bool TRegistroTXT::campoNoFim(const QString& nome, int tamanho) const
{
    if (campos_.empty())
        return false;
    const TCampoReg& ultimo = campos_.back();
    if (ultimo.getInicio() != proximaColuna_ - tamanho || ultimo.getCampo().getTamanho() != tamanho)
        return false;
    try {
        return procurar(nome) == &ultimo;
    } catch (const Excecao&) {
        return false;
    }
}

bool TRegistroTXT::temConteudo() const
{
    for (const auto& campo : campos_)
        if (campo.getCampo().estaPreenchido())
            return true;
    return false;
}
