#include "TRegistroTXT.h"

#include "core/EInvalido.h"

TRegistroTXT::~TRegistroTXT() = default;

void TRegistroTXT::adicionarCampo(const QString& nome, const QString& tipo)
{
    adicionarCampoControle(nome, tipo, false);
}

void TRegistroTXT::adicionarCampoControle(const QString& nome, const QString& tipo, bool controle)
{
    auto campo = std::make_unique<TCampoTXT>(nome, tipo, controle);
    const int largura = campo->getTamanho();
    campos_.push_back(std::make_unique<TCampoReg>(std::move(campo), proximaColuna_));
    proximaColuna_ += largura;
}

void TRegistroTXT::iniciarLeiaute(const QString& tipo)
{
    campos_.clear();
    proximaColuna_ = 0;
    tipo_ = tipo;
}

void TRegistroTXT::adicionarCampos(std::span<const CampoLeiaute> leiaute)
{
    for (const CampoLeiaute& campo : leiaute)
        adicionarCampoControle(QString::fromUtf8(campo.nome), QString::fromUtf8(campo.tipo), campo.controle);
}

const TCampoReg* TRegistroTXT::procurar(const QString& nome) const
{
    // A few layouts name a field with a final blank ("NM_NOME "); the blank
    // does not tell fields apart.
    const QString procurado = nome.trimmed();
    for (const auto& campo : campos_)
        if (campo->getCampo().getNome().trimmed().compare(procurado, Qt::CaseInsensitive) == 0)
            return campo.get();
    throw EInvalido(QStringLiteral("Campo não encontrado: ") + nome + QStringLiteral(" no Registro tipo ") + tipo_ + u'.');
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
    QString linha;
    linha.reserve(proximaColuna_);
    for (const auto& campo : campos_)
        linha += campo->getCampo().getTextoFormatado();
    return linha;
}

void TRegistroTXT::setLinha(const QString& linha)
{
    if (linha.size() != proximaColuna_)
        throw EInvalido(QStringLiteral("Tamanho da linha (%1) diferente do tamanho do registro %2 (%3)")
                            .arg(linha.size())
                            .arg(tipo_)
                            .arg(proximaColuna_));
    for (const auto& campo : campos_)
        campo->getCampo().setTexto(linha.mid(campo->getInicio(), campo->getCampo().getTamanho()));
}

bool TRegistroTXT::temConteudo() const
{
    for (const auto& campo : campos_)
        if (campo->getCampo().estaPreenchido())
            return true;
    return false;
}
