/*
 * Provides memory-only income repositories and two fixed sets of demonstrative totals for the
 * income registers' tests. The repositories hand out collections bound to their own lists, keep
 * ownership of what is included, and count saves instead of writing. Two helpers turn pending
 * items into lines of one format, so a test can compare the register's list with the lines it
 * expects.
 */
#pragma once

#include "model/IRepositorioObjeto.h"
#include "model/IRepositorioRendPF.h"
#include "model/IRepositorioRendPJ.h"
#include "model/ITotaisDemonstrativos.h"
#include "model/Pendencia.h"

#include <QList>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// In-memory repositories and demonstratives for the income registers'
// tests: nothing is read or written, saves are counted.

class RepositorioRendPJMemoria : public IRepositorioRendPJ {
public:
    std::shared_ptr<ColecaoRendPJ> recuperar(const IdDeclaracao&, bool dependentes) override
    {
        // The same collection object is returned on every call, so a register sees later
        // inclusions without recovering again.
        return dependentes ? colecaoDependentes_ : colecaoTitular_;
    }
    RendPJ* incluir(const IdDeclaracao&, std::unique_ptr<RendPJ> item, bool dependentes) override
    {
        RendPJ* incluido = item.get();
        donos_.push_back(std::move(item));
        // The item is owned by donos_, and its pointer goes to the taxpayer's list or the
        // dependants'.
        lista(dependentes).append(incluido);
        return incluido;
    }
    // Removing drops only the pointer; the object stays alive in donos_.
    void excluir(const IdDeclaracao&, RendPJ* item, bool dependentes) override { lista(dependentes).removeOne(item); }
    void salvar(const IdDeclaracao&, bool dependentes) override { ++gravacoes[dependentes ? 1 : 0]; }
    bool carregar(const IdDeclaracao&) override { return true; }

    // Saves of the taxpayer's list [0] and of the dependants' [1].
    std::array<int, 2> gravacoes{};

private:
    // Routes to the list that the collection of the same flag was built on.
    QList<RendPJ*>& lista(bool dependentes) { return dependentes ? dependentes_ : titular_; }

    std::vector<std::unique_ptr<RendPJ>> donos_;
    QList<RendPJ*> titular_;
    QList<RendPJ*> dependentes_;
    // The lists are declared above, so they exist when the collections are bound to them.
    std::shared_ptr<ColecaoRendPJ> colecaoTitular_ = std::make_shared<ColecaoRendPJ>(titular_);
    std::shared_ptr<ColecaoRendPJ> colecaoDependentes_ = std::make_shared<ColecaoRendPJ>(dependentes_);
};

class RepositorioRendPFMemoria : public IRepositorioRendPF {
public:
    // The twelve months are made once, in order, so position 0 is month 1.
    RepositorioRendPFMemoria()
    {
        for (int mes = 1; mes <= 12; ++mes) {
            meses_.push_back(std::make_unique<RendimentoPFExterior>(mes));
            visao_.append(meses_.back().get());
        }
    }
    std::shared_ptr<ColecaoRendimentosPF> recuperar(const IdDeclaracao&) override { return colecao_; }
    void salvar(const IdDeclaracao&) override { ++gravacoes; }
    bool carregar(const IdDeclaracao&) override { return true; }

    int gravacoes = 0;

private:
    std::vector<std::unique_ptr<RendimentoPFExterior>> meses_;
    QList<RendimentoPFExterior*> visao_;
    std::shared_ptr<ColecaoRendimentosPF> colecao_ = std::make_shared<ColecaoRendimentosPF>(visao_);
};

template <typename Objeto>
class RepositorioObjetoMemoria : public IRepositorioObjeto<Objeto> {
public:
    // The same object is returned for any declaration, and a test can change it directly through
    // the member.
    Objeto& recuperar(const IdDeclaracao&) override { return objeto; }
    void salvar(const IdDeclaracao&) override { ++gravacoes; }
    bool carregar(const IdDeclaracao&) override { return true; }

    Objeto objeto;
    int gravacoes = 0;
};

// Each amount a distinct power of two, so a sum tells which ones entered it.
class TotaisDemonstrativosFixos : public ITotaisDemonstrativos {
public:
    // For example, a sum of 192 can only be 64 + 128: exempt exchange variation plus the exclusive
    // amount on goods.
    double isentoAtividadeRuralTitular(const IdDeclaracao&) override { return 1; }
    double isentoAtividadeRuralDependentes(const IdDeclaracao&) override { return 2; }
    double ganhosCapitalPequenoValor(const IdDeclaracao&) override { return 4; }
    double ganhosCapitalUnicoImovel(const IdDeclaracao&) override { return 8; }
    double ganhosCapitalReducao(const IdDeclaracao&) override { return 16; }
    double ganhosCapitalExclusivo(const IdDeclaracao&) override { return 32; }
    double variacaoCambialIsento(const IdDeclaracao&) override { return 64; }
    double variacaoCambialExclusivoBens(const IdDeclaracao&) override { return 128; }
    double variacaoCambialExclusivoEspecie(const IdDeclaracao&) override { return 256; }
    double rendaVariavelGanhosLiquidos(const IdDeclaracao&) override { return 512; }
    double resultadoTributavelAtividadeRuralBrasil(const IdDeclaracao&) override { return 1024; }
    double resultadoTributavelAtividadeRuralExterior(const IdDeclaracao&) override { return 2048; }
    double ganhosCapitalImpostoPago(const IdDeclaracao&) override { return 4096; }
    double variacaoCambialImpostoPagoBens(const IdDeclaracao&) override { return 8192; }
    double variacaoCambialImpostoEspecie(const IdDeclaracao&) override { return 16384; }
    double rendaVariavelImpostoPago(const IdDeclaracao&) override { return 32768; }
};

// A pending item as one comparable line: kind|number|field|message|ficha.
inline QStringList descreverPendencias(const ListaPendencias& lista)
{
    // Each pending item becomes kind, number, field, message and ficha joined by '|', in the
    // list's order.
    QStringList linhas;
    for (const Pendencia& p : lista) {
        linhas << QStringList{p.isErro() ? QStringLiteral("erro") : QStringLiteral("aviso"),
                              QString::number(p.getNumero()), p.getCampo(), p.getMensagem(), p.getFicha()}
                      .join(u'|');
    }
    return linhas;
}

// Builds the expected line in the same format as descreverPendencias, so the two compare exactly.
inline QString pendencia(bool erro, int numero, const QString& campo, const QString& mensagem, const QString& ficha)
{
    return QStringList{erro ? QStringLiteral("erro") : QStringLiteral("aviso"), QString::number(numero), campo,
                       mensagem, ficha}
        .join(u'|');
}
