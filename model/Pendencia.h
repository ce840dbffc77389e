#pragma once

#include "core/EInvalido.h"
#include "core/Evaxo.h"

#include <QString>
#include <exception>
#include <vector>

class Pendencia;
using ListaPendencias = std::vector<Pendencia>;

// One problem found in a declaration: an error, which forbids writing the
// delivery file, or a warning. The field text and ficha name let a form find
// and focus the control concerned.
class Pendencia {
public:
    // An EErroVaxo makes an error; any other exception a warning.
    Pendencia(const std::exception& excecao, int numero, QString campo, QString ficha);
    Pendencia(bool ehErro, int numero, QString mensagem, QString campo, QString ficha);

    bool isErro() const { return ehErro_; }
    const QString& getMensagem() const { return mensagem_; }
    int getNumero() const { return numero_; }
    const QString& getCampo() const { return campo_; }
    const QString& getFicha() const { return ficha_; }

    // One guarded step of a check: an Evaxo raised by the step becomes one
    // item (error or warning by its class); anything else goes on up.
    template <typename Passo>
    static void verificar(ListaPendencias& lista, int numero, const QString& campo, const QString& ficha, Passo&& passo)
    {
        try {
            passo();
        } catch (const Evaxo& e) {
            lista.emplace_back(e, numero, campo, ficha);
        }
    }

    // A step whose validator failure (EInvalido) is an error with its text.
    template <typename Passo>
    static void comoErro(ListaPendencias& lista, int numero, const QString& campo, const QString& ficha, Passo&& passo)
    {
        try {
            passo();
        } catch (const EInvalido& e) {
            lista.emplace_back(true, numero, e.mensagem(), campo, ficha);
        } catch (const Evaxo& e) {
            lista.emplace_back(e, numero, campo, ficha);
        }
    }

    // A step whose validator failure (EInvalido) is a warning with its text.
    template <typename Passo>
    static void comoAviso(ListaPendencias& lista, int numero, const QString& campo, const QString& ficha, Passo&& passo)
    {
        try {
            passo();
        } catch (const EInvalido& e) {
            lista.emplace_back(false, numero, e.mensagem(), campo, ficha);
        } catch (const Evaxo& e) {
            lista.emplace_back(e, numero, campo, ficha);
        }
    }

private:
    bool ehErro_;
    int numero_;
    QString mensagem_;
    QString campo_;
    QString ficha_;
};
