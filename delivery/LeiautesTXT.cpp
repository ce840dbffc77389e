// The record layouts of the fixed-width files, declared once, in the order of
// their fields. Each line: field name, kind code, control flag.
#include "LeiautesTXT.h"

#include <QHash>

#include <array>
#include <utility>

namespace {

using C = TRegistroTXT::CampoLeiaute;

// Family 1: the delivery file of this year and its backup copy.

constexpr std::array<C, 19> kF1_VA{{ // 248 characters
    {"SISTEMA", "C8"},               // 1-8 system code "VAXO"
    {"EXERCICIO", "N4"},             // 9-12 exercise, "2003"
    {"ANO_BASE", "N4"},              // 13-16 base year, "2002"
    {"CODIGO_KURIER", "N4"},         // 17-20 code for the transmitter program, 1200
    {"IN_RETIFICADORA", "C1"},       // 21-21 1 rectifying declaration, 0 original
    {"NR_CPF", "C11"},               // 22-32 declarant's CPF
    {"FILLER1", "C3"},               // 33-35 three blanks
    {"TIPO_NI", "N1"},               // 36-36 kind of identification number, 1
    {"NR_VERSAO", "N3"},             // 37-39 program version digits, "120"
    {"NM_NOME", "C60"},              // 40-99 declarant's name
    {"SG_UF", "C2"},                 // 100-101 state of the address, "EX" for an address abroad
    {"NR_HASH", "N10"},              // 102-111 file hash
    {"DT_NASCIM", "N8"},             // 112-119 date of birth, ddmmyyyy, zeros when empty
    {"IN_COMPLETA", "C1"},           // 120-120 S full model, N simplified model
    {"IN_IAP", "C1"},                // 121-121 1 when there is tax to pay, else 0
    {"IN_GERADA", "C1"},             // 122-122 S when the declaration has been generated as a delivery file, else N
    {"NR_RECIBO_ORIG", "C10"},       // 123-132 first ten characters of the original declaration's receipt number (rectifying declarations only)
    {"FILLER2", "C106"},             // 133-238 blanks
    {"NR_CONTROLE", "N10", true},    // 239-248 header control number
}};

constexpr std::array<C, 33> kF1_16{{ // 355 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "16"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IDENT_NM_NOME", "C60"},        // 14-73 declarant's name
    {"NM_LOGRA", "C40"},             // 74-113 street
    {"NR_NUMERO", "C6"},             // 114-119 house number
    {"NM_COMPLEM", "C21"},           // 120-140 address complement
    {"NM_BAIRRO", "C19"},            // 141-159 district
    {"NR_CEP", "C9"},                // 160-168 postal code
    {"NM_MUNICIP", "C40"},           // 169-208 municipality
    {"SG_UF", "C2"},                 // 209-210 state, "EX" for an address abroad
    {"CD_EX", "C3"},                 // 211-213 country code of an address abroad (blank otherwise)
    {"NM_EMAIL", "C40"},             // 214-253 e-mail address
    {"NR_DDD_FAX", "C4"},            // 254-257 fax area code
    {"NR_FAX", "C8"},                // 258-265 fax number
    {"NR_DDD_TELEFONE", "C4"},       // 266-269 telephone area code
    {"NR_TELEFONE", "C8"},           // 270-277 telephone number
    {"DT_NASCIM", "C8"},             // 278-285 date of birth, ddmmyyyy, blanks when empty
    {"NR_TITELEITOR", "C13"},        // 286-298 voter registration number
    {"CD_OCUP", "C3"},               // 299-301 main occupation code
    {"CD_NATUR", "C2"},              // 302-303 nature-of-occupation code
    {"NR_QUOTAS", "N1"},             // 304-304 number of quotas chosen for the tax to pay
    {"IN_COMPLETA", "I1"},           // 305-305 S full model, N simplified model
    {"IN_RETIFICADORA", "I1"},       // 306-306 S rectifying, N original, blank not answered
    {"IN_CONJUGE", "I1"},            // 307-307 yes/no answer on the spouse (S, N or blank)
    {"IN_GERADO", "I1"},             // 308-308 S when generated as a delivery file, else N
    {"IN_ENDERECO", "I1"},           // 309-309 yes/no answer on the address (S, N or blank)
    {"NR_RECIBO_ORIG", "C12"},       // 310-321 original declaration's receipt number (rectifying declarations only)
    {"NR_BANCO", "C3"},              // 322-324 bank code for refund or debit
    {"NR_AGENCIA", "C5"},            // 325-329 branch number
    {"NR_DV_AGENCIA", "C1"},         // 330-330 branch check digit
    {"NR_CONTA", "C13"},             // 331-343 account number
    {"NR_DV_CONTA", "C2"},           // 344-345 account check digits
    {"NR_CONTROLE", "N10", true},    // 346-355 control number of the record
}};

constexpr std::array<C, 11> kF1_17{{ // 127 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "17"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"VR_RENDPFEXT", "N13,2"},       // 14-26 taxable income from individuals and from abroad
    {"VR_LINCE", "N13,2"},           // 27-39 monthly tax paid (Lince) and complementary tax
    {"VR_ISENTOS", "N13,2"},         // 40-52 exempt income of the holder
    {"VR_EXCLUSIVOS", "N13,2"},      // 53-65 income taxed exclusively at source, holder
    {"VR_TOTAL13", "N13,2"},         // 66-78 holder's 13th salary
    {"VR_TOTAL13DEP", "N13,2"},      // 79-91 dependants' 13th salary
    {"VR_ISENTOSDEPEND", "N13,2"},   // 92-104 dependants' exempt income
    {"VR_EXCLUSIVOSDEPEND", "N13,2"}, // 105-117 dependants' exclusively taxed income
    {"NR_CONTROLE", "N10", true},    // 118-127 control number of the record
}};

constexpr std::array<C, 19> kF1_18{{ // 219 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "18"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"VR_RENDTRIB", "N13,2"},        // 14-26 total taxable income
    {"VR_DESCSIMP", "N13,2"},        // 27-39 simplified discount
    {"VR_BASECALC", "N13,2"},        // 40-52 calculation base
    {"VR_IMPDEVIDO", "N13,2"},       // 53-65 tax due
    {"VR_IMPOSTO", "N13,2"},         // 66-78 tax withheld at source
    {"VR_LINCE", "N13,2"},           // 79-91 monthly tax paid (Lince) and complementary tax
    {"VR_IMPRESTIT", "N13,2"},       // 92-104 tax to refund
    {"VR_IMPPAGAR", "N13,2"},        // 105-117 tax to pay
    {"NR_QUOTAS", "N1"},             // 118-118 number of quotas
    {"VR_QUOTA", "N13,2"},           // 119-131 quota value
    {"VR_TOTISENTO", "N13,2"},       // 132-144 total exempt income
    {"VR_TOTEXCLUSIVO", "N13,2"},    // 145-157 total exclusively taxed income
    {"VR_CONJUGE", "N13,2"},         // 158-170 spouse's total
    {"VR_RENDTRIBDEPENDENTE", "N13,2"}, // 171-183 dependants' income from legal entities
    {"VR_IMPOSTODEPENDENTE", "N13,2"}, // 184-196 dependants' withheld tax
    {"VR_IMPPAGOESPECIE", "N13,2"},  // 197-209 tax on gains from foreign currency in cash
    {"NR_CONTROLE", "N10", true},    // 210-219 control number of the record
}};

constexpr std::array<C, 8> kF1_19{{ // 69 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "19"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_FONTE", "C14"},             // 14-27 CPF or CNPJ of the main paying source
    {"VR_IMPEXT", "N13,2"},          // 28-40 tax paid abroad as typed
    {"VR_IMPCOMP", "N13,2"},         // 41-53 complementary tax as typed
    {"QT_DEPEND", "N3"},             // 54-56 number of dependants with education expenses
    {"QT_ALIMENTO", "N3"},           // 57-59 number of alimony beneficiaries with education expenses
    {"NR_CONTROLE", "N10", true},    // 60-69 control number of the record
}};

constexpr std::array<C, 44> kF1_20{{ // 544 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "20"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"VR_RENDJUR", "N13,2"},         // 14-26 holder's income from legal entities
    {"VR_RENDFISIC", "N13,2"},       // 27-39 income from individuals
    {"VR_RECEX", "N13,2"},           // 40-52 income from abroad
    {"VR_RESAR", "N13,2"},           // 53-65 taxable rural result
    {"VR_TOTTRIB", "N13,2"},         // 66-78 total taxable income
    {"VR_PREVOF", "N13,2"},          // 79-91 official social security
    {"VR_PREVPRIV", "N13,2"},        // 92-104 private pension
    {"VR_FAPI", "N13,2"},            // 105-117 FAPI contributions
    {"VR_TOTPRIVADA", "N13,2"},      // 118-130 deductible private pension and FAPI
    {"VR_DEPEN", "N13,2"},           // 131-143 dependants deduction
    {"VR_DESPINST", "N13,2"},        // 144-156 education expenses
    {"VR_DESPMEDIC", "N13,2"},       // 157-169 medical expenses
    {"VR_PENSAO", "N13,2"},          // 170-182 alimony
    {"VR_LIVCAIX", "N13,2"},         // 183-195 book-keeping (livro-caixa)
    {"VR_DEDUC", "N13,2"},           // 196-208 total deductions
    {"VR_BASECALC", "N13,2"},        // 209-221 calculation base
    {"VR_IMPOSTO", "N13,2"},         // 222-234 tax by the table on the base
    {"VR_DEDIMPOSTO", "N13,2"},      // 235-247 deduction of incentives
    {"VR_IMPDEV", "N13,2"},          // 248-260 tax due
    {"VR_IMPFONTE", "N13,2"},        // 261-273 holder's withheld tax
    {"VR_CARNELINCE", "N13,2"},      // 274-286 monthly tax paid (Lince)
    {"VR_IMPCOMPL", "N13,2"},        // 287-299 complementary tax
    {"VR_IMPEXT", "N13,2"},          // 300-312 tax paid abroad as credited
    {"VR_TOTIMPPAGO", "N13,2"},      // 313-325 total tax paid
    {"VR_IMPREST", "N13,2"},         // 326-338 tax to refund
    {"VR_IMPPAGAR", "N13,2"},        // 339-351 tax to pay
    {"NR_QUOTAS", "N1"},             // 352-352 number of quotas
    {"VR_QUOTA", "N13,2"},           // 353-365 quota value
    {"VR_BENSANT", "N13,2"},         // 366-378 assets at the end of the previous year
    {"VR_BENSATUAL", "N13,2"},       // 379-391 assets at the end of the base year
    {"VR_DIVIDAANT", "N13,2"},       // 392-404 debts at the end of the previous year
    {"VR_DIVIDAATUAL", "N13,2"},     // 405-417 debts at the end of the base year
    {"VR_CONJUGE", "N13,2"},         // 418-430 spouse's total
    {"VR_TOTISENTOS", "N13,2"},      // 431-443 total exempt income
    {"VR_TOTEXCLUS", "N13,2"},       // 444-456 total exclusively taxed income
    {"VR_IMPGC", "N13,2"},           // 457-469 tax paid on capital gains
    {"VR_IMPRV", "N13,2"},           // 470-482 tax paid on variable income
    {"VR_RENDJURDEPENDENTE", "N13,2"}, // 483-495 dependants' income from legal entities
    {"VR_IMPFONTEDEPENDENTE", "N13,2"}, // 496-508 dependants' withheld tax
    {"VR_IMPPAGOVCBENS", "N13,2"},   // 509-521 tax paid on foreign-currency assets and applications
    {"VR_IMPPAGOVCESPECIE", "N13,2"}, // 522-534 tax on gains from foreign currency in cash
    {"NR_CONTROLE", "N10", true},    // 535-544 control number of the record
}};

constexpr std::array<C, 9> kF1_21{{ // 149 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "21"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_PAGADOR", "C14"},           // 14-27 CNPJ or CPF of the paying source
    {"NM_PAGADOR", "C60"},           // 28-87 name of the paying source
    {"VR_RENDTO", "N13,2"},          // 88-100 taxable income received
    {"VR_CONTRIB", "N13,2"},         // 101-113 official social security contribution
    {"VR_DECTERC", "N13,2"},         // 114-126 13th salary
    {"VR_IMPOSTO", "N13,2"},         // 127-139 tax withheld at source
    {"NR_CONTROLE", "N10", true},    // 140-149 control number of the record
}};

constexpr std::array<C, 12> kF1_22{{ // 129 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "22"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_MES", "N2", true},          // 14-15 month, 1 to 12
    {"VR_RENDTO", "N13,2"},          // 16-28 income from individuals
    {"VR_EXTER", "N13,2"},           // 29-41 income from abroad
    {"VR_LIVCAIX", "N13,2"},         // 42-54 book-keeping expenses
    {"VR_ALIMENT", "N13,2"},         // 55-67 alimony paid
    {"VR_DEDUC", "N13,2"},           // 68-80 dependants deduction of the month
    {"VR_PREVID", "N13,2"},          // 81-93 official social security
    {"VR_BASECALCULO", "N13,2"},     // 94-106 monthly base
    {"VR_IMPOSTO", "N13,2"},         // 107-119 monthly tax paid (Lince)
    {"NR_CONTROLE", "N10", true},    // 120-129 control number of the record
}};

constexpr std::array<C, 22> kF1_23{{ // 317 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "23"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"VR_FGTS", "N13,2"},            // 14-26 FGTS and similar
    {"VR_GCISENTO", "N13,2"},        // 27-39 exempt capital gains
    {"VR_LUCROS", "N13,2"},          // 40-52 profits and dividends
    {"VR_RURAL", "N13,2"},           // 53-65 exempt part of the rural result
    {"VR_65ANOS", "N13,2"},          // 66-78 retirement income above 65 years, exempt part
    {"VR_PREVID", "N13,2"},          // 79-91 pension exempt income
    {"VR_INVALIDEZ", "N13,2"},       // 92-104 disability pension
    {"VR_POUPANCA", "N13,2"},        // 105-117 savings income
    {"VR_HERANCA", "N13,2"},         // 118-130 inheritances and donations
    {"VR_OUTROS", "N13,2"},          // 131-143 other exempt income
    {"C60", "C60"},                  // 144-203 description of the other exempt income
    {"VR_PEQUENO", "N13,2"},         // 204-216 gain on small-value assets
    {"VR_UNICO", "N13,2"},           // 217-229 gain on the only property
    {"VR_REDUCAO", "N13,2"},         // 230-242 reduction of the gain
    {"VR_PEQTRANSP", "N13,2"},       // 243-255 transported value: small-value assets
    {"VR_UNITRANSP", "N13,2"},       // 256-268 transported value: only property
    {"VR_REDTRANSP", "N13,2"},       // 269-281 transported value: reduction
    {"VR_GCMOEDAEST", "N13,2"},      // 282-294 exempt foreign-currency gains
    {"VR_GCMOEDAESTTRANSP", "N13,2"}, // 295-307 transported value: foreign-currency gains
    {"NR_CONTROLE", "N10", true},    // 308-317 control number of the record
}};

constexpr std::array<C, 11> kF1_24{{ // 174 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "24"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"VR_13SAL", "N13,2"},           // 14-26 13th salary
    {"VR_GC", "N13,2"},              // 27-39 capital gains
    {"VR_RENDAVAR", "N13,2"},        // 40-52 variable income
    {"VR_FINANCEIRAS", "N13,2"},     // 53-65 financial applications
    {"VR_OUTROS", "N13,2"},          // 66-78 other exclusively taxed income
    {"TX_OUTROS", "C60"},            // 79-138 description of the other income
    {"VR_GCBENSMOEDAEST", "N13,2"},  // 139-151 foreign-currency gains on assets
    {"VR_GCALIENMOEDAEST", "N13,2"}, // 152-164 foreign-currency gains on sales of currency
    {"NR_CONTROLE", "N10", true},    // 165-174 control number of the record
}};

constexpr std::array<C, 6> kF1_25{{ // 93 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "25"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_DEPEND", "C2"},             // 14-15 dependant relationship code
    {"NM_DEPEND", "C60"},            // 16-75 dependant's name
    {"DT_NASCIM", "N8"},             // 76-83 date of birth, ddmmyyyy
    {"NR_CONTROLE", "N10", true},    // 84-93 control number of the record
}};

constexpr std::array<C, 8> kF1_26{{ // 125 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "26"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_PAGTO", "N2"},              // 14-15 payment code
    {"NR_BENEF", "C14"},             // 16-29 CPF or CNPJ of the beneficiary
    {"NM_BENEF", "C60"},             // 30-89 beneficiary's name
    {"VR_PAGTO", "N13,2"},           // 90-102 amount paid
    {"VR_REDUC", "N13,2"},           // 103-115 non-deductible part
    {"NR_CONTROLE", "N10", true},    // 116-125 control number of the record
}};

constexpr std::array<C, 9> kF1_27{{ // 567 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "27"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_BEM", "N2"},                // 14-15 asset code
    {"IN_EXTERIOR", "N1"},           // 16-16 0 in Brazil, 1 abroad
    {"CD_PAIS", "N3"},               // 17-19 country code
    {"TX_BEM", "C512"},              // 20-531 description
    {"VR_ANTER", "N13,2"},           // 532-544 value at the end of the previous year
    {"VR_ATUAL", "N13,2"},           // 545-557 value at the end of the base year
    {"NR_CONTROLE", "N10", true},    // 558-567 control number of the record
}};

constexpr std::array<C, 7> kF1_28{{ // 301 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "28"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_DIV", "N2"},                // 14-15 debt code
    {"TX_DIV", "C250"},              // 16-265 description
    {"VR_ANTER", "N13,2"},           // 266-278 value at the end of the previous year
    {"VR_ATUAL", "N13,2"},           // 279-291 value at the end of the base year
    {"NR_CONTROLE", "N10", true},    // 292-301 control number of the record
}};

constexpr std::array<C, 13> kF1_29{{ // 127 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "29"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_CONJ", "C11"},              // 14-24 spouse's CPF
    {"VR_BASE", "N13,2"},            // 25-37 base of the spouse's tax
    {"VR_RETIDO_S", "N13,2"},        // 38-50 withheld tax, simplified declaration
    {"VR_LINCE_S", "N13,2"},         // 51-63 monthly and complementary tax, simplified declaration
    {"VR_IMPOSTO_C", "N13,2"},       // 64-76 withheld tax, other declaration
    {"VR_ISENTO_C", "N13,2"},        // 77-89 exempt income
    {"VR_EXCLUSIVO_C", "N13,2"},     // 90-102 exclusively taxed income
    {"VR_TOTALCONJ", "N13,2"},       // 103-115 spouse's total
    {"BENS_COMUNS", "C1"},           // 116-116 S common assets declared here, N not, blank not answered
    {"IN_TIPO", "C1"},               // 117-117 S spouse filed a simplified declaration, N not, blank not answered
    {"NR_CONTROLE", "N10", true},    // 118-127 control number of the record
}};

constexpr std::array<C, 6> kF1_30{{ // 174 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "30"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_INVENT", "N11"},            // 14-24 estate administrator's CPF
    {"NM_INVENT", "C60"},            // 25-84 administrator's name
    {"END_INVENT", "C80"},           // 85-164 administrator's address
    {"NR_CONTROLE", "N10", true},    // 165-174 control number of the record
}};

constexpr std::array<C, 7> kF1_31{{ // 123 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "31"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_PAGADOR", "C14"},           // 14-27 CNPJ or CPF of the paying source
    {"NM_PAGADOR", "C60"},           // 28-87 name of the paying source
    {"VR_RENDTO", "N13,2"},          // 88-100 taxable income received
    {"VR_IMPOSTO", "N13,2"},         // 101-113 tax withheld at source
    {"NR_CONTROLE", "N10", true},    // 114-123 control number of the record
}};

constexpr std::array<C, 10> kF1_32{{ // 160 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "32"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CPF_BENEF", "C11"},            // 14-24 dependant's CPF
    {"NR_PAGADOR", "C14"},           // 25-38 CNPJ or CPF of the paying source
    {"NM_PAGADOR", "C60"},           // 39-98 name of the paying source
    {"VR_RENDTO", "N13,2"},          // 99-111 taxable income received
    {"VR_CONTRIB", "N13,2"},         // 112-124 official social security contribution
    {"VR_DECTERC", "N13,2"},         // 125-137 13th salary
    {"VR_IMPOSTO", "N13,2"},         // 138-150 tax withheld at source
    {"NR_CONTROLE", "N10", true},    // 151-160 control number of the record
}};

constexpr std::array<C, 5> kF1_33{{ // 47 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "33"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_CPF_DEPEND", "C11"},        // 14-24 dependant's CPF
    {"VR_REND", "N13,2"},            // 25-37 exempt income of the dependant
    {"NR_CONTROLE", "N10", true},    // 38-47 control number of the record
}};

constexpr std::array<C, 5> kF1_34{{ // 47 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "34"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_CPF_DEPEND", "C11"},        // 14-24 dependant's CPF
    {"VR_REND", "N13,2"},            // 25-37 exclusively taxed income of the dependant
    {"NR_CONTROLE", "N10", true},    // 38-47 control number of the record
}};

constexpr std::array<C, 35> kF1_40{{ // 428 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "40"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"RV_MES", "N2", true},          // 14-15 month, 1 to 12
    {"COM_MV_ACOES", "N13,2"},       // 16-28 net gain or loss of the month, common operations: spot market, shares
    {"COM_MV_OURO", "N13,2"},        // 29-41 net gain or loss of the month, common operations: spot market, gold
    {"COM_MV_OUROFORA", "N13,2"},    // 42-54 net gain or loss of the month, common operations: gold as financial asset outside the exchange
    {"COM_MO_ACOES", "N13,2"},       // 55-67 net gain or loss of the month, common operations: options, shares
    {"COM_MO_OURO", "N13,2"},        // 68-80 net gain or loss of the month, common operations: options, gold
    {"COM_MO_OUROFORA", "N13,2"},    // 81-93 net gain or loss of the month, common operations: options outside the exchange
    {"COM_MO_OUTROS", "N13,2"},      // 94-106 net gain or loss of the month, common operations: options, others
    {"COM_MF_DOLAR", "N13,2"},       // 107-119 net gain or loss of the month, common operations: futures, US dollar
    {"COM_MF_INDICES", "N13,2"},     // 120-132 net gain or loss of the month, common operations: futures, indices
    {"COM_MF_JUROS", "N13,2"},       // 133-145 net gain or loss of the month, common operations: futures, interest
    {"COM_MF_OUTROS", "N13,2"},      // 146-158 net gain or loss of the month, common operations: futures, others
    {"COM_MV_ACOESOURO", "N13,2"},   // 159-171 net gain or loss of the month, common operations: forward market, shares and gold
    {"COM_MV_OUTROS", "N13,2"},      // 172-184 net gain or loss of the month, common operations: forward market, others
    {"DTR_MV_ACOES", "N13,2"},       // 185-197 net gain or loss of the month, day-trade: spot market, shares
    {"DTR_MV_OURO", "N13,2"},        // 198-210 net gain or loss of the month, day-trade: spot market, gold
    {"DTR_MV_OUROFORA", "N13,2"},    // 211-223 net gain or loss of the month, day-trade: gold as financial asset outside the exchange
    {"DTR_MO_ACOES", "N13,2"},       // 224-236 net gain or loss of the month, day-trade: options, shares
    {"DTR_MO_OURO", "N13,2"},        // 237-249 net gain or loss of the month, day-trade: options, gold
    {"DTR_MO_OUROFORA", "N13,2"},    // 250-262 net gain or loss of the month, day-trade: options outside the exchange
    {"DTR_MO_OUTROS", "N13,2"},      // 263-275 net gain or loss of the month, day-trade: options, others
    {"DTR_MF_DOLAR", "N13,2"},       // 276-288 net gain or loss of the month, day-trade: futures, US dollar
    {"DTR_MF_INDICES", "N13,2"},     // 289-301 net gain or loss of the month, day-trade: futures, indices
    {"DTR_MF_JUROS", "N13,2"},       // 302-314 net gain or loss of the month, day-trade: futures, interest
    {"DTR_MF_OUTROS", "N13,2"},      // 315-327 net gain or loss of the month, day-trade: futures, others
    {"DTR_MV_ACOESOURO", "N13,2"},   // 328-340 net gain or loss of the month, day-trade: forward market, shares and gold
    {"DTR_MV_OUTROS", "N13,2"},      // 341-353 net gain or loss of the month, day-trade: forward market, others
    {"RV_VR_FONTE_DAYTRADE", "N13,2"}, // 354-366 day-trade tax withheld at source in the month
    {"RV_VR_IMPOSTOPAGO", "N13,2"},  // 367-379 tax paid for the month
    {"RV_VRRESULT_NEG_COMUM", "N13,2"}, // 380-392 negative result up to the previous month, common operations
    {"RV_VRRESULT_NEG_DAYTR", "N13,2"}, // 393-405 negative result up to the previous month, day-trade
    {"RV_VR_FONTE_DAYTRADEANTERIORJANEIRO", "N13,2"}, // 406-418 day-trade tax withheld in previous months
    {"NR_CONTROLE", "N10", true},    // 419-428 control number of the record
}};

constexpr std::array<C, 11> kF1_50{{ // 165 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "50"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "N1", true},     // 14-14 0 in Brazil, 1 abroad
    {"NR_INCRA", "C8"},              // 15-22 rural property registration number
    {"NM_IMOVEL", "C60"},            // 23-82 property name
    {"NM_LOCAL", "C55"},             // 83-137 location
    {"QT_AREA", "N10,1"},            // 138-147 area in hectares, one decimal
    {"PC_PARTIC", "N5,2"},           // 148-152 participation in per cent
    {"CD_EXPLOR", "C1"},             // 153-153 form of exploitation
    {"CD_ATIV", "C2"},               // 154-155 activity code
    {"NR_CONTROLE", "N10", true},    // 156-165 control number of the record
}};

constexpr std::array<C, 7> kF1_51{{ // 52 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "51"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "N1", true},     // 14-14 0 (Brazil)
    {"NR_MES", "N2", true},          // 15-16 month, 1 to 12
    {"VR_DESP", "N13,2"},            // 17-29 expenses of the month
    {"VR_REC", "N13,2"},             // 30-42 gross revenue of the month
    {"NR_CONTROLE", "N10", true},    // 43-52 control number of the record
}};

constexpr std::array<C, 15> kF1_52{{ // 167 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "52"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "N1", true},     // 14-14 0 in Brazil, 1 abroad
    {"VR_RECTOTAL", "N13,2"},        // 15-27 total gross revenue
    {"VR_DESPTOTAL", "N13,2"},       // 28-40 total expenses
    {"VR_RES1", "N13,2"},            // 41-53 result
    {"VR_PREJEXERCANT", "N13,2"},    // 54-66 losses of previous years
    {"VR_RESAPOS", "N13,2"},         // 67-79 result after compensation
    {"VR_OPCAO", "N13,2"},           // 80-92 result by the 20 per cent option
    {"VR_RESTRIB", "N13,2"},         // 93-105 taxable result
    {"VR_PREJUIZO", "N13,2"},        // 106-118 loss to compensate
    {"VR_RECVENDAFUTURA", "N13,2"},  // 119-131 revenue from future sales
    {"VR_ADIANT", "N13,2"},          // 132-144 advances received
    {"VR_RESNAOTRIBAR", "N13,2"},    // 145-157 non-taxable result
    {"NR_CONTROLE", "N10", true},    // 158-167 control number of the record
}};

constexpr std::array<C, 11> kF1_53{{ // 85 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "53"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "N1", true},     // 14-14 0 in Brazil, 1 abroad
    {"CD_ESPEC", "N1", true},        // 15-15 livestock species code
    {"QT_INIC", "N10,2"},            // 16-25 initial stock
    {"QT_COMPRA", "N10,2"},          // 26-35 purchases
    {"QT_NASCIM ", "N10,2"}, // 36-45 births
    {"QT_PERDA", "N10,2"},           // 46-55 losses
    {"QT_VENDA", "N10,2"},           // 56-65 sales
    {"QT_ESTFINAL", "N10,2"},        // 66-75 final stock
    {"NR_CONTROLE", "N10", true},    // 76-85 control number of the record
}};

constexpr std::array<C, 8> kF1_54{{ // 554 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "54"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "N1", true},     // 14-14 0 in Brazil, 1 abroad
    {"CD_PAIS", "N3"},               // 15-17 country code
    {"CD_BEMAR", "N2"},              // 18-19 rural asset code
    {"TX_BEM", "C512"},              // 20-531 description
    {"VR_BEM", "N13,2"},             // 532-544 value
    {"NR_CONTROLE", "N10", true},    // 545-554 control number of the record
}};

constexpr std::array<C, 8> kF1_55{{ // 313 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "55"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "N1", true},     // 14-14 0 in Brazil, 1 abroad
    {"TX_DIVIDA", "C250"},           // 15-264 description
    {"VR_DIVATE", "N13,2"},          // 265-277 debt at the end of the previous year
    {"VR_DIVATU", "N13,2"},          // 278-290 debt at the end of the base year
    {"VR_DIVPAG", "N13,2"},          // 291-303 amount paid in the year
    {"NR_CONTROLE", "N10", true},    // 304-313 control number of the record
}};

constexpr std::array<C, 8> kF1_56{{ // 78 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "56"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_PAIS", "N3", true},         // 14-16 country code
    {"RECEITABRUTA", "N13,2"},       // 17-29 gross revenue in the original currency
    {"DESPCUSTEIO", "N13,2"},        // 30-42 expenses in the original currency
    {"RESORIGINAL", "N13,2"},        // 43-55 result in the original currency
    {"RESDOLAR", "N13,2"},           // 56-68 result in US dollars
    {"NR_CONTROLE", "N10", true},    // 69-78 control number of the record
}};

constexpr std::array<C, 23> kF1_60{{ // 410 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "60"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_ITEM", "N2"},               // 14-15 item number of the asset
    {"TX_BEM", "C152"},              // 16-167 description
    {"DT_AQUIS", "N8"},              // 168-175 acquisition date
    {"TX_OPER", "C43"},              // 176-218 kind of operation
    {"NM_LOGRA", "C40"},             // 219-258 street
    {"NR_NUMERO", "C6"},             // 259-264 number
    {"NM_COMPLEM", "C21"},           // 265-285 complement
    {"NM_BAIRRO", "C20"},            // 286-305 district
    {"NR_CEP", "C8"},                // 306-313 postal code
    {"NM_MUNICIP", "C40"},           // 314-353 municipality
    {"SG_UF", "C2"},                 // 354-355 state
    {"VR_CUSTPERMUTA", "N13,2"},     // 356-368 cost of the exchanged property
    {"VR_RESULTADO2", "N13,2"},      // 369-381 gain after the first reduction
    {"VR_RESULTADO3", "N13,2"},      // 382-394 gain after the second reduction
    {"IN_AMPLREFORMA", "I1"},        // 395-395 S enlargement or renovation
    {"IN_AQUISPARC", "I1"},          // 396-396 S acquired in instalments
    {"IN_PROPOUTROIMOV", "I1"},      // 397-397 S owns another property
    {"IN_OUTRAALIEN", "I1"},         // 398-398 S another sale in the last five years
    {"IN_UNICO", "I1"},              // 399-399 S only property
    {"IN_FICHAREDUCAO", "I1"},       // 400-400 S reduction sheet filled
    {"NR_CONTROLE", "N10", true},    // 401-410 control number of the record
}};

constexpr std::array<C, 7> kF1_61{{ // 228 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "61"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_ITEM", "N2"},               // 14-15 item number of the asset
    {"TX_BEM", "C152"},              // 16-167 description
    {"DT_AQUIS", "N8"},              // 168-175 acquisition date
    {"TX_OPER", "C43"},              // 176-218 kind of operation
    {"NR_CONTROLE", "N10", true},    // 219-228 control number of the record
}};

constexpr std::array<C, 9> kF1_62{{ // 122 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "62"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_ITEM", "N2"},               // 14-15 item number of the asset
    {"NM_SOC", "C60"},               // 16-75 company name
    {"NR_SOC", "C14"},               // 76-89 company CNPJ
    {"NM_CIDADE", "C20"},            // 90-109 city
    {"SG_UF", "C2"},                 // 110-111 state
    {"IN_CUSTO", "I1"},              // 112-112 S cost by the average method
    {"NR_CONTROLE", "N10", true},    // 113-122 control number of the record
}};

constexpr std::array<C, 23> kF1_63{{ // 219 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "63"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_NATUR", "N1"},              // 14-14 nature of the asset (real estate, movable, participation)
    {"NR_ITEM", "N2"},               // 15-16 item number of the asset
    {"NM_ADQUIR", "C60"},            // 17-76 acquirer's name
    {"NR_ADQUIR", "C14"},            // 77-90 acquirer's CPF or CNPJ
    {"DT_ALIEN", "N8"},              // 91-98 sale date
    {"IN_PRAZO", "I1"},              // 99-99 S sale in instalments
    {"VR_ALIEN", "N13,2"},           // 100-112 sale value
    {"VR_CUSTO", "N13,2"},           // 113-125 acquisition cost
    {"VR_RESULTADO1", "N13,2"},      // 126-138 first result
    {"VR_GANHODECAPITAL", "N13,2"},  // 139-151 capital gain
    {"VR_IMPOSTODEVIDO", "N13,2"},   // 152-164 tax due
    {"VR_IMPOSTOPAGO", "N13,2"},     // 165-177 tax paid
    {"VR_ISENTO", "N13,2"},          // 178-190 exempt gain
    {"VR_EXCLUSIVO", "N13,2"},       // 191-203 exclusively taxed gain
    {"IN_FICHAIDENT", "I1"},         // 204-204 S identification sheet filled
    {"IN_FICHACALCULO", "I1"},       // 205-205 S calculation sheet filled
    {"IN_FICHAPRAZO", "I1"},         // 206-206 S instalment sheet filled
    {"IN_FICHAAPURACAO", "I1"},      // 207-207 S assessment sheet filled
    {"IN_CONJBENSBAIXOVALOR", "I1"}, // 208-208 S set of small-value assets
    {"IN_BEMISENTOPEQVLR", "I1"},    // 209-209 S exempt small-value asset
    {"NR_CONTROLE", "N10", true},    // 210-219 control number of the record
}};

constexpr std::array<C, 10> kF1_64{{ // 78 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "64"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_ITEM", "N2"},               // 14-15 item number of the asset
    {"PC_REDUCAO", "N5,2"},          // 16-20 reduction percentage
    {"VR_REDUCAO", "N13,2"},         // 21-33 reduction value
    {"NR_ANO", "C4"},                // 34-37 year
    {"VR_PARCELA", "N13,2"},         // 38-50 amount of the year
    {"PC_COEF", "N5,2"},             // 51-55 coefficient
    {"VR_PASRED", "N13,2"},          // 56-68 reduced amount
    {"NR_CONTROLE", "N10", true},    // 69-78 control number of the record
}};

constexpr std::array<C, 9> kF1_65{{ // 122 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "65"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_ITEM", "N2"},               // 14-15 item number of the asset
    {"CD_ESPECIE", "N1"},            // 16-16 species code of the participation
    {"TX_ESPECIE", "C60"},           // 17-76 species description
    {"QT_ALIEN", "N10"},             // 77-86 quantity sold
    {"VR_PONDER", "N13,4"},          // 87-99 weighted average cost, four decimals
    {"VR_CUSTO", "N13,2"},           // 100-112 cost
    {"NR_CONTROLE", "N10", true},    // 113-122 control number of the record
}};

constexpr std::array<C, 11> kF1_66{{ // 85 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "66"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_NATUR", "N1"},              // 14-14 nature of the asset
    {"NR_ITEM", "N2"},               // 15-16 item number of the asset
    {"NR_MES", "N2"},                // 17-18 month of receipt
    {"VR_RECEB", "N13,2"},           // 19-31 amount received
    {"PC_DIFER", "N5,2"},            // 32-36 deferred percentage
    {"VR_GANHO", "N13,2"},           // 37-49 gain of the month
    {"VR_IMPDEV", "N13,2"},          // 50-62 tax due
    {"VR_IMPPAGO", "N13,2"},         // 63-75 tax paid
    {"NR_CONTROLE", "N10", true},    // 76-85 control number of the record
}};

constexpr std::array<C, 8> kF1_67{{ // 88 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "67"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"VR_EXCLUSIVO", "N13,2"},       // 14-26 total exclusively taxed gain
    {"VR_PEQUENO", "N13,2"},         // 27-39 total small-value exemption
    {"VR_UNICOIMOVEL", "N13,2"},     // 40-52 total only-property exemption
    {"VR_REDUCAO", "N13,2"},         // 53-65 total reduction
    {"VR_IMPOSTOPAGO", "N13,2"},     // 66-78 total tax paid
    {"NR_CONTROLE", "N10", true},    // 79-88 control number of the record
}};

constexpr std::array<C, 48> kF1_T9{{ // 249 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "T9"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"QT_TOTAL", "N6"},              // 14-19 number of lines counted (header included, this record excluded)
    {"QT_R16", "N5"},                // 20-24 number of records "16"
    {"QT_R17", "N5"},                // 25-29 number of records "17"
    {"QT_R18", "N5"},                // 30-34 number of records "18"
    {"QT_R19", "N5"},                // 35-39 number of records "19"
    {"QT_R20", "N5"},                // 40-44 number of records "20"
    {"QT_R21", "N5"},                // 45-49 number of records "21"
    {"QT_R22", "N5"},                // 50-54 number of records "22"
    {"QT_R23", "N5"},                // 55-59 number of records "23"
    {"QT_R24", "N5"},                // 60-64 number of records "24"
    {"QT_R25", "N5"},                // 65-69 number of records "25"
    {"QT_R26", "N5"},                // 70-74 number of records "26"
    {"QT_R27", "N5"},                // 75-79 number of records "27"
    {"QT_R28", "N5"},                // 80-84 number of records "28"
    {"QT_R29", "N5"},                // 85-89 number of records "29"
    {"QT_R30", "N5"},                // 90-94 number of records "30"
    {"QT_R31", "N5"},                // 95-99 number of records "31"
    {"QT_R32", "N5"},                // 100-104 number of records "32"
    {"QT_R33", "N5"},                // 105-109 number of records "33"
    {"QT_R34", "N5"},                // 110-114 number of records "34"
    {"QT_R40", "N5"},                // 115-119 number of records "40"
    {"QT_R50", "N5"},                // 120-124 number of records "50"
    {"QT_R51", "N5"},                // 125-129 number of records "51"
    {"QT_R52", "N5"},                // 130-134 number of records "52"
    {"QT_R53", "N5"},                // 135-139 number of records "53"
    {"QT_R54", "N5"},                // 140-144 number of records "54"
    {"QT_R55", "N5"},                // 145-149 number of records "55"
    {"QT_R56", "N5"},                // 150-154 number of records "56"
    {"QT_R60", "N5"},                // 155-159 number of records "60"
    {"QT_R61", "N5"},                // 160-164 number of records "61"
    {"QT_R62", "N5"},                // 165-169 number of records "62"
    {"QT_R63", "N5"},                // 170-174 number of records "63"
    {"QT_R64", "N5"},                // 175-179 number of records "64"
    {"QT_R65", "N5"},                // 180-184 number of records "65"
    {"QT_R66", "N5"},                // 185-189 number of records "66"
    {"QT_R67", "N5"},                // 190-194 number of records "67"
    {"QT_R70", "N5"},                // 195-199 number of records "70"
    {"QT_R71", "N5"},                // 200-204 number of records "71"
    {"QT_R72", "N5"},                // 205-209 number of records "72"
    {"QT_R73", "N5"},                // 210-214 number of records "73"
    {"QT_R74", "N5"},                // 215-219 number of records "74"
    {"QT_R75", "N5"},                // 220-224 number of records "75"
    {"QT_R76", "N5"},                // 225-229 number of records "76"
    {"QT_R77", "N5"},                // 230-234 number of records "77"
    {"QT_R78", "N5"},                // 235-239 number of records "78"
    {"NR_CONTROLE", "N10", true},    // 240-249 control number of the record
}};

constexpr std::array<C, 4> kF1_HR{{ // 26 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "HR"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"FILLER", "C3"},                // 14-16 three blanks
    {"NR_CONTROLE", "N10", true},    // 17-26 control number of the record
}};

constexpr std::array<C, 32> kF1_DR{{ // 405 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "DR"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"FILLER", "C3"},                // 14-16 three blanks
    {"IN_COMPLETA", "I1"},           // 17-17 S full model, N simplified
    {"NM_NOME ", "C60"}, // 18-77 declarant's name (the field name ends with a blank)
    {"NM_LOGRA", "C40"},             // 78-117 street
    {"NR_NUMERO", "C6"},             // 118-123 number
    {"NM_COMPLEM", "C21"},           // 124-144 complement
    {"NM_BAIRRO", "C19"},            // 145-163 district
    {"NR_CEP", "C9"},                // 164-172 postal code
    {"NM_MUNICIP", "C40"},           // 173-212 municipality
    {"SG_UF", "C2"},                 // 213-214 state, "EX" abroad
    {"NM_EMAIL", "C40"},             // 215-254 e-mail
    {"NR_DDD_FAX", "C4"},            // 255-258 fax area code
    {"NR_FAX", "C8"},                // 259-266 fax
    {"NR_DDD_TELEFONE", "C4"},       // 267-270 telephone area code
    {"NR_TELEFONE", "C8"},           // 271-278 telephone
    {"IN_RETIFICADORA", "I1"},       // 279-279 S rectifying, N original, blank not answered
    {"VR_TOTTRIB", "N13,2"},         // 280-292 total taxable income
    {"VR_IMPDEV", "N13,2"},          // 293-305 tax due
    {"VR_IMPREST", "N13,2"},         // 306-318 tax to refund
    {"VR_IMPPAGAR", "N13,2"},        // 319-331 tax to pay
    {"NR_QUOTAS", "N1"},             // 332-332 number of quotas
    {"VR_QUOTA", "N13,2"},           // 333-345 quota value
    {"NR_BANCO", "C3"},              // 346-348 bank code
    {"NR_AGENCIA ", "C5"}, // 349-353 branch number (the field name ends with a blank)
    {"NR_DV_AGENCIA", "C1"},         // 354-354 branch check digit
    {"VR_GCIMPOSTOPAGO", "N13,2"},   // 355-367 tax paid on capital gains
    {"NR_CONTA", "C13"},             // 368-380 account number
    {"NR_DV_CONTA", "C2"},           // 381-382 account check digits
    {"VR_VCMOEDAEST", "N13,2"},      // 383-395 tax paid on foreign-currency assets
    {"NR_CONTROLE", "N10", true},    // 396-405 control number of the record
}};

constexpr std::array<C, 5> kF1_R9{{ // 36 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "R9"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"FILLER", "C3"},                // 14-16 three blanks
    {"NR_HASH", "N10"},              // 17-26 chained control of the HR and DR lines
    {"NR_CONTROLE", "N10", true},    // 27-36 control number of the record
}};

// Records 70 to 78, foreign-currency gains (shared with the foreign-currency export); no control fields.

constexpr std::array<C, 13> kVC_70{{ // 660 characters
    {"NR_REG", "C2"},                // 1-2 record type, "70"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"CD_ORIGEM", "N1"},             // 14-14 origin of the currency applied
    {"NR_ITEM", "N2"},               // 15-16 item number
    {"NM_ADQUIR", "C60"},            // 17-76 acquirer's name
    {"NR_ADQUIR", "C14"},            // 77-90 acquirer's CPF or CNPJ
    {"NM_DESCRICAO", "C250"},        // 91-340 description of the asset
    {"NM_ENDERECO", "C250"},         // 341-590 address of the asset
    {"TX_OPER", "C43"},              // 591-633 kind of operation
    {"DT_AQUIS", "N8"},              // 634-641 acquisition date
    {"DT_ALIEN", "N8"},              // 642-649 sale date
    {"IN_PRESTACAO", "I1"},          // 650-650 S sold in instalments
    {"NR_CONTROLE", "N10"},          // 651-660 control number of the record
}};

constexpr std::array<C, 23> kVC_71{{ // 231 characters
    {"NR_REG", "C2"},                // 1-2 record type, "71"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"CD_ORIGEM", "N1"},             // 14-14 origin of the currency applied
    {"NR_ITEM", "N2"},               // 15-16 item number
    {"IN_PARCELA", "I1"},            // 17-17 S instalment sale (values in reais)
    {"DT_ULTPARCELA", "N8"},         // 18-25 date of the last instalment (values in reais)
    {"VR_AQUIS_BR", "N13,2"},        // 26-38 acquisition value (values in reais)
    {"VR_ALIEN_BR", "N13,2"},        // 39-51 sale value (values in reais)
    {"VR_RECTOTPARCEL_BR", "N13,2"}, // 52-64 total received in instalments (values in reais)
    {"VR_CUSTOTPARCEL_BR", "N13,2"}, // 65-77 total cost of the instalments (values in reais)
    {"VR_GANHO1_BR", "N13,2"},       // 78-90 gain (values in reais)
    {"VR_TOTREDUCAO_BR", "N13,2"},   // 91-103 total reduction (values in reais)
    {"VR_GANHO2_BR", "N13,2"},       // 104-116 gain after reduction (values in reais)
    {"VR_TOTIMPDEV_BR", "N13,2"},    // 117-129 total tax due (values in reais)
    {"VR_TOTIMPPAGO_BR", "N13,2"},   // 130-142 total tax paid (values in reais)
    {"VR_GANHO3AJ_BR", "N13,2"},     // 143-155 adjusted gain (values in reais)
    {"VR_REDUCAOAJ_BR", "N13,2"},    // 156-168 adjusted reduction (values in reais)
    {"VR_GANHO4AJ_BR", "N13,2"},     // 169-181 adjusted gain after reduction (values in reais)
    {"VR_IMPTOTALAJ_BR", "N13,2"},   // 182-194 adjusted total tax (values in reais)
    {"VR_SALDOIMPAJ_BR", "N13,2"},   // 195-207 adjusted tax balance (values in reais)
    {"VR_TOTIMPPGAJ_BR", "N13,2"},   // 208-220 adjusted total tax paid (values in reais)
    {"IN_AJUSTEHABILITADA", "I1"},   // 221-221 S adjustment enabled (values in reais)
    {"NR_CONTROLE", "N10"},          // 222-231 control number of the record
}};

constexpr std::array<C, 14> kVC_72{{ // 128 characters
    {"NR_REG", "C2"},                // 1-2 record type, "72"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"CD_ORIGEM", "N1"},             // 14-14 origin of the currency applied
    {"NR_ITEM", "N2"},               // 15-16 item number
    {"DT_RECPARC", "N8"},            // 17-24 date the instalment was received
    {"NR_ORDEM", "N3"},              // 25-27 order number of the instalment
    {"VR_RECPARC_BR", "N13,2"},      // 28-40 amount received (reais)
    {"VR_CUSTPARC_BR", "N13,2"},     // 41-53 cost of the instalment (reais)
    {"VR_GC1PARC_BR", "N13,2"},      // 54-66 gain (reais)
    {"VR_REDPARC_BR", "N13,2"},      // 67-79 reduction (reais)
    {"VR_GC2PARC_BR", "N13,2"},      // 80-92 gain after reduction (reais)
    {"VR_IMPDEVPARC_BR", "N13,2"},   // 93-105 tax due (reais)
    {"VR_IMPPAGPARC_BR", "N13,2"},   // 106-118 tax paid (reais)
    {"NR_CONTROLE", "N10"},          // 119-128 control number of the record
}};

constexpr std::array<C, 17> kVC_73{{ // 182 characters
    {"NR_REG", "C2"},                // 1-2 record type, "73"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"CD_ORIGEM", "N1"},             // 14-14 origin of the currency applied
    {"NR_ITEM", "N2"},               // 15-16 item number
    {"VR_AQUIS_US", "N13,2"},        // 17-29 acquisition value (foreign-currency assessment)
    {"VR_ALIEN_US", "N13,2"},        // 30-42 sale value (foreign-currency assessment)
    {"VR_RECTOTPARCEL_US", "N13,2"}, // 43-55 total received in instalments (foreign-currency assessment)
    {"VR_CUSTOTPARCEL_US", "N13,2"}, // 56-68 total cost of the instalments (foreign-currency assessment)
    {"VR_GANHO1_US", "N13,2"},       // 69-81 gain in dollars (foreign-currency assessment)
    {"VR_COTACAOVISTA_US", "N13,2"}, // 82-94 spot exchange rate (foreign-currency assessment)
    {"VR_GANHO1REAL_US", "N13,2"},   // 95-107 gain in reais (foreign-currency assessment)
    {"VR_GANHO2_US", "N13,2"},       // 108-120 gain after reduction (foreign-currency assessment)
    {"VR_TOTREDUCAO_US", "N13,2"},   // 121-133 total reduction (foreign-currency assessment)
    {"APURACAO_FILLER", "N13,2"},    // 134-146 zeros
    {"VR_TOTIMPDEV_US", "N13,2"},    // 147-159 total tax due (foreign-currency assessment)
    {"VR_TOTIMPPAGO_US", "N13,2"},   // 160-172 total tax paid (foreign-currency assessment)
    {"NR_CONTROLE", "N10"},          // 173-182 control number of the record
}};

constexpr std::array<C, 16> kVC_74{{ // 154 characters
    {"NR_REG", "C2"},                // 1-2 record type, "74"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"CD_ORIGEM", "N1"},             // 14-14 origin of the currency applied
    {"NR_ITEM", "N2"},               // 15-16 item number
    {"DT_RECPARC", "N8"},            // 17-24 date the instalment was received
    {"NR_ORDEM", "N3"},              // 25-27 order number of the instalment
    {"VR_RECPARC_US", "N13,2"},      // 28-40 amount received (foreign-currency assessment)
    {"VR_CUSTPARC_US", "N13,2"},     // 41-53 cost of the instalment (foreign-currency assessment)
    {"VR_GC1USPARC_US", "N13,2"},    // 54-66 gain in dollars (foreign-currency assessment)
    {"VR_COTACAO_US", "N13,2"},      // 67-79 exchange rate (foreign-currency assessment)
    {"VR_GC1BRPARC_US", "N13,2"},    // 80-92 gain in reais (foreign-currency assessment)
    {"VR_REDPARC_US", "N13,2"},      // 93-105 reduction (foreign-currency assessment)
    {"VR_GC2PARC_US", "N13,2"},      // 106-118 gain after reduction (foreign-currency assessment)
    {"VR_IMPDEVPARC_US", "N13,2"},   // 119-131 tax due (foreign-currency assessment)
    {"VR_IMPPAGPARC_US", "N13,2"},   // 132-144 tax paid (foreign-currency assessment)
    {"NR_CONTROLE", "N10"},          // 145-154 control number of the record
}};

constexpr std::array<C, 8> kVC_75{{ // 72 characters
    {"NR_REG", "C2"},                // 1-2 record type, "75"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"NR_ITEM", "N2"},               // 14-15 item number
    {"DT_DATA", "N8"},               // 16-23 date
    {"VR_IMP_DEVIDO_1", "N13,2"},    // 24-36 tax due, first part
    {"VR_IMP_DEVIDO_2", "N13,2"},    // 37-49 tax due, second part
    {"VR_IMP_CONSOLID", "N13,2"},    // 50-62 consolidated tax
    {"NR_CONTROLE", "N10"},          // 63-72 control number of the record
}};

constexpr std::array<C, 14> kVC_76{{ // 219 characters
    {"NR_REG", "C2"},                // 1-2 record type, "76"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"PAIS", "C7"},                  // 14-20 country
    {"NM_MOEDA", "C40"},             // 21-60 currency name
    {"NR_ITEM", "N2"},               // 61-62 item number
    {"NM_ADQUIR", "C60"},            // 63-122 acquirer's name
    {"NR_ADQUIR", "C14"},            // 123-136 acquirer's CPF or CNPJ
    {"DTA_ALIEN", "N8"},             // 137-144 sale date
    {"VR_ALIEN", "N13,2"},           // 145-157 sale value
    {"NR_QUANTIDADE", "N13,2"},      // 158-170 quantity of currency sold
    {"VR_CUSTO", "N13,2"},           // 171-183 unit cost
    {"VR_CUSTOTOTAQUIS", "N13,2"},   // 184-196 total acquisition cost
    {"VR_GANHOCAPITAL", "N13,2"},    // 197-209 capital gain
    {"NR_CONTROLE", "N10"},          // 210-219 control number of the record
}};

constexpr std::array<C, 7> kVC_77{{ // 91 characters
    {"NR_REG", "C2"},                // 1-2 record type, "77"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"NR_ITEM", "N2"},               // 14-15 item number
    {"NM_MOEDA", "C40"},             // 16-55 currency name
    {"VR_GANHOCAPITAL", "N13,2"},    // 56-68 capital gain of the currency
    {"VR_IMPOSTO", "N13,2"},         // 69-81 tax
    {"NR_CONTROLE", "N10"},          // 82-91 control number of the record
}};

constexpr std::array<C, 8> kVC_78{{ // 88 characters
    {"NR_REG", "C2"},                // 1-2 record type, "78"
    {"NR_CPF", "C11"},               // 3-13 declarant's CPF, 11 digits
    {"VR_BENSISENTO", "N13,2"},      // 14-26 exempt gain on assets
    {"VR_BENSIMPOSTO", "N13,2"},     // 27-39 tax on assets
    {"VR_BENSEXCLUSIVO", "N13,2"},   // 40-52 exclusively taxed gain on assets
    {"VR_ESPECIEIMPOSTO", "N13,2"},  // 53-65 tax on currency in cash
    {"VR_ESPECIEEXCLUSIVO", "N13,2"}, // 66-78 exclusively taxed gain on currency in cash
    {"NR_CONTROLE", "N10"},          // 79-88 control number of the record
}};

// Family 5: last year's delivery file as read by the previous-year import.

constexpr std::array<C, 25> kF5_VA{{ // 221 characters
    {"SISTEMA", "C4"},               // 1-4 system code of last year's program
    {"EXERCICIO", "N4"},             // 5-8 exercise of that file
    {"ANO", "N4"},                   // 9-12 base year of that file
    {"IN_COMPLETA", "C1"},           // 13-13 S full model, N simplified model
    {"IN_RETIFICADORA", "C1"},       // 14-14 rectifying indicator
    {"CD_SITESP", "C1"},             // 15-15 special-situation code
    {"NR_CPF", "C11"},               // 16-26 declarant's CPF
    {"FILLER1", "C3"},               // 27-29 blanks
    {"NM_NOME", "C60"},              // 30-89 declarant's name
    {"SG_UF", "C2"},                 // 90-91 state
    {"FILLER2", "C2"},               // 92-93 blanks
    {"CGC_SW", "C14"},               // 94-107 CNPJ of the software maker
    {"NR_VERSAO", "N3"},             // 108-110 program version
    {"NR_INSTALACAO", "C28"},        // 111-138 installation number
    {"IN_MULT_VOL", "C1"},           // 139-139 multi-volume indicator
    {"IN_MIDIA", "C1"},              // 140-140 medium indicator
    {"IN_TIPO_CONT", "C1"},          // 141-141 kind of taxpayer
    {"NR_HASH", "N10"},              // 142-151 file hash
    {"FILLER4", "C6"},               // 152-157 blanks
    {"VERSAO_WINDOWS", "C1"},        // 158-158 operating-system indicator
    {"DT_NASCIM", "N8"},             // 159-166 date of birth
    {"IN_IAP", "C1"},                // 167-167 tax-to-pay indicator
    {"NR_CONJ", "C11"},              // 168-178 spouse's CPF
    {"FILLER5", "C33"},              // 179-211 blanks
    {"NR_CONTROLE", "N10", true},    // 212-221 header control number
}};

constexpr std::array<C, 37> kF5_16{{ // 383 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "16"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IDENT_NM_NOME", "C60"},        // 14-73 declarant's name
    {"NM_LOGRA", "C40"},             // 74-113 street
    {"NR_NUMERO", "C6"},             // 114-119 house number
    {"NM_COMPLEM", "C21"},           // 120-140 address complement
    {"NM_BAIRRO", "C19"},            // 141-159 district
    {"NR_CEP", "C8"},                // 160-167 postal code
    {"NM_MUNICIP", "C40"},           // 168-207 municipality
    {"SG_UF", "C2"},                 // 208-209 state, "EX" for an address abroad
    {"CD_EX", "C3"},                 // 210-212 country code of an address abroad (blank otherwise)
    {"NM_EMAIL", "C40"},             // 213-252 e-mail address
    {"NR_DDD_FAX", "C4"},            // 253-256 fax area code
    {"NR_FAX", "C8"},                // 257-264 fax number
    {"NR_DDD_TELEFONE", "C4"},       // 265-268 telephone area code
    {"NR_TELEFONE", "C8"},           // 269-276 telephone number
    {"DT_NASCIM", "C8"},             // 277-284 date of birth, ddmmyyyy, blanks when empty
    {"NR_TITELEITOR", "C13"},        // 285-297 voter registration number
    {"CD_OCUP", "C3"},               // 298-300 main occupation code
    {"CD_NATUR", "C2"},              // 301-302 nature-of-occupation code
    {"NR_QUOTAS", "N1"},             // 303-303 number of quotas chosen for the tax to pay
    {"IN_COMPLETA", "I1"},           // 304-304 S full model, N simplified model
    {"IN_RETIFICADORA", "I1"},       // 305-305 S rectifying, N original, blank not answered
    {"IN_CONJUGE", "I1"},            // 306-306 yes/no answer on the spouse (S, N or blank)
    {"IN_BENSCOMUNS", "I1"},         // 307-307 common-assets answer
    {"IN_GERADO", "I1"},             // 308-308 S when generated as a delivery file, else N
    {"IN_ENDERECO", "I1"},           // 309-309 yes/no answer on the address (S, N or blank)
    {"FILLER", "C1"},                // 310-310 blank
    {"NR_BANCO", "C3"},              // 311-313 bank code for refund or debit
    {"NR_AGENCIA", "C5"},            // 314-318 branch number
    {"NR_DV_AGENCIA", "C1"},         // 319-319 branch check digit
    {"FILLER1", "N13,2"},            // 320-332 zeros
    {"NR_CONTA", "C13"},             // 333-345 account number
    {"NR_DV_CONTA", "C2"},           // 346-347 account check digits
    {"FILLER2", "N13,2"},            // 348-360 zeros
    {"FILLER3", "N13,2"},            // 361-373 zeros
    {"NR_CONTROLE", "N10", true},    // 374-383 control number of the record
}};

constexpr std::array<C, 7> kF5_25{{ // 94 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "25"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_DEPEND", "C2"},             // 14-15 dependant relationship code
    {"NM_DEPEND", "C60"},            // 16-75 dependant's name
    {"DT_NASCIM", "N8"},             // 76-83 date of birth, ddmmyyyy
    {"NI_DEPEND", "C1"},             // 84-84 dependant indicator
    {"NR_CONTROLE", "N10", true},    // 85-94 control number of the record
}};

constexpr std::array<C, 9> kF5_27{{ // 305 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "27"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_BEM", "N2"},                // 14-15 asset code
    {"IN_EXTERIOR", "N1"},           // 16-16 0 in Brazil, 1 abroad
    {"CD_PAIS", "N3"},               // 17-19 country code
    {"TX_BEM", "C250"},              // 20-269 description
    {"VR_ANTER", "N13,2"},           // 270-282 value at the end of the year before
    {"VR_ATUAL", "N13,2"},           // 283-295 value at the end of that base year
    {"NR_CONTROLE", "N10", true},    // 296-305 control number of the record
}};

constexpr std::array<C, 7> kF5_28{{ // 301 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "28"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"CD_DIV", "N2"},                // 14-15 debt code
    {"TX_DIV", "C250"},              // 16-265 description
    {"VR_ANTER", "N13,2"},           // 266-278 value at the end of the previous year
    {"VR_ATUAL", "N13,2"},           // 279-291 value at the end of the base year
    {"NR_CONTROLE", "N10", true},    // 292-301 control number of the record
}};

constexpr std::array<C, 12> kF5_29{{ // 126 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "29"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"NR_CONJ", "C11"},              // 14-24 spouse's CPF
    {"VR_BASE", "N13,2"},            // 25-37 base of the spouse's tax
    {"VR_RETIDO_S", "N13,2"},        // 38-50 withheld tax, simplified
    {"VR_LINCE_S", "N13,2"},         // 51-63 monthly and complementary tax, simplified
    {"VR_IMPOSTO_C", "N13,2"},       // 64-76 withheld tax, other
    {"VR_ISENTO_C", "N13,2"},        // 77-89 exempt income
    {"VR_EXCLUSIVO_C", "N13,2"},     // 90-102 exclusively taxed income
    {"VR_TOTALCONJ", "N13,2"},       // 103-115 spouse's total
    {"IN_TIPO", "C1"},               // 116-116 kind of the spouse's declaration
    {"NR_CONTROLE", "N10", true},    // 117-126 control number of the record
}};

constexpr std::array<C, 11> kF5_50{{ // 165 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "50"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "C1"},           // 14-14 0 in Brazil, 1 abroad (character)
    {"NR_INCRA", "C8"},              // 15-22 rural property registration number
    {"NM_IMOVEL", "C60"},            // 23-82 property name
    {"NM_LOCAL", "C55"},             // 83-137 location
    {"QT_AREA", "N10,2"},            // 138-147 area, two decimals
    {"PC_PARTIC", "N5,2"},           // 148-152 participation in per cent
    {"CD_EXPLOR", "C1"},             // 153-153 form of exploitation
    {"CD_ATIV", "N2"},               // 154-155 activity code (numeric)
    {"NR_CONTROLE", "N10", true},    // 156-165 control number of the record
}};

constexpr std::array<C, 11> kF5_53{{ // 85 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "53"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "N1"},           // 14-14 0 in Brazil, 1 abroad
    {"CD_ESPEC", "N1"},              // 15-15 livestock species code
    {"QT_INIC", "N10,2"},            // 16-25 initial stock
    {"QT_COMPRA", "N10,2"},          // 26-35 purchases
    {"QT_NASCIM ", "N10,2"}, // 36-45 births
    {"QT_PERDA", "N10,2"},           // 46-55 losses
    {"QT_VENDA", "N10,2"},           // 56-65 sales
    {"QT_ESTFINAL", "N10,2"},        // 66-75 final stock
    {"NR_CONTROLE", "N10", true},    // 76-85 control number of the record
}};

constexpr std::array<C, 8> kF5_54{{ // 292 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "54"
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"IN_EXTERIOR", "C1"},           // 14-14 0 in Brazil, 1 abroad (character)
    {"CD_BEMAR", "N2"},              // 15-16 rural asset code
    {"PAIS", "N3"},                  // 17-19 country code
    {"TX_BEM", "C250"},              // 20-269 description
    {"VR_BEM", "N13,2"},             // 270-282 value
    {"NR_CONTROLE", "N10", true},    // 283-292 control number of the record
}};

// Family 6: the receipt file written by the transmitter.

constexpr std::array<C, 4> kF6_HC{{ // 26 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "HC" (as read)
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"FILLER", "C3"},                // 14-16 three blanks
    {"NR_CONTROLE", "N10", true},    // 17-26 control number of the record
}};

constexpr std::array<C, 19> kF6_RC{{ // 99 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "RC" (as read)
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"FILLER1", "C3"},               // 14-16 blanks
    {"DIAREC", "N2"},                // 17-18 day of reception
    {"MESREC", "N2"},                // 19-20 month of reception
    {"ANOREC", "N4"},                // 21-24 year of reception
    {"HORAREC", "N2"},               // 25-26 hour of reception
    {"MINREC", "N2"},                // 27-28 minute of reception
    {"SEGREC", "N2"},                // 29-30 second of reception
    {"LOCALREC", "C25"},             // 31-55 place of reception
    {"NR_REMESSA", "C4"},            // 56-59 batch number
    {"ASSINATURA", "C10"},           // 60-69 receipt signature, ten characters
    {"GATEWAY", "N1"},               // 70-70 gateway indicator, read by the transmission
    {"FILLER2", "C1"},               // 71-71 blank
    {"IN_APLIC_TRANSM", "N1"},       // 72-72 transmitting application indicator
    {"APLIC_TRANSMISSAO", "C2"},     // 73-74 transmitting application code
    {"COD_AG_TRANSMISSOR", "C3"},    // 75-77 code of the transmitting agent
    {"FILLER3", "C12"},              // 78-89 blanks
    {"NR_CONTROLE", "N10", true},    // 90-99 control number of the record
}};

constexpr std::array<C, 5> kF6_TC{{ // 58 characters
    {"NR_REG", "C2", true},          // 1-2 record type, "TC" (as read)
    {"NR_CPF", "C11", true},         // 3-13 declarant's CPF, 11 digits
    {"FILLER", "C3"},                // 14-16 three blanks
    {"MD5", "C32"},                  // 17-48 32-character digest written by the transmitter program (not read)
    {"NR_CONTROLE", "N10", true},    // 49-58 control number of the record
}};

// Family 9: the payment-gateway line, built in memory only.

constexpr std::array<C, 6> kF9_GATEWAY{{ // 45 characters
    {"NR_CPF", "C11"},               // 1-11 declarant's CPF
    {"VR_IMP_PAGAR", "N13,2"},       // 12-24 tax to pay
    {"NR_QUOTAS", "N1"},             // 25-25 number of quotas
    {"CRC_DECL", "C10"},             // 26-35 file hash of the delivery file
    {"UF", "C2"},                    // 36-37 state
    {"A", "C8"},                     // 38-45 a fixed eight-digit value of the program mixed into the control number of this line
}};

// Family 10: the receipt control file CONTROL.BIN.

constexpr std::array<C, 6> kF10_REGISTRO_UNICO{{ // 74 characters
    {"RECEPTOR", "C8"},              // 1-8 receiving unit
    {"NR_LOTE", "C28"},              // 9-36 batch number
    {"DATA_RECEPCAO", "C10"},        // 37-46 reception date
    {"HORA_RECEPCAO", "C8"},         // 47-54 reception time
    {"ASSINATURA", "C10"},           // 55-64 receipt signature
    {"NR_CONTROLE", "N10", true},    // 65-74 control number of the record
}};

constexpr LeiauteRegistroTXT kLeiautes[] = {
    {1, "VA", 248, kF1_VA},
    {1, "16", 355, kF1_16},
    {1, "17", 127, kF1_17},
    {1, "18", 219, kF1_18},
    {1, "19", 69, kF1_19},
    {1, "20", 544, kF1_20},
    {1, "21", 149, kF1_21},
    {1, "22", 129, kF1_22},
    {1, "23", 317, kF1_23},
    {1, "24", 174, kF1_24},
    {1, "25", 93, kF1_25},
    {1, "26", 125, kF1_26},
    {1, "27", 567, kF1_27},
    {1, "28", 301, kF1_28},
    {1, "29", 127, kF1_29},
    {1, "30", 174, kF1_30},
    {1, "31", 123, kF1_31},
    {1, "32", 160, kF1_32},
    {1, "33", 47, kF1_33},
    {1, "34", 47, kF1_34},
    {1, "40", 428, kF1_40},
    {1, "50", 165, kF1_50},
    {1, "51", 52, kF1_51},
    {1, "52", 167, kF1_52},
    {1, "53", 85, kF1_53},
    {1, "54", 554, kF1_54},
    {1, "55", 313, kF1_55},
    {1, "56", 78, kF1_56},
    {1, "60", 410, kF1_60},
    {1, "61", 228, kF1_61},
    {1, "62", 122, kF1_62},
    {1, "63", 219, kF1_63},
    {1, "64", 78, kF1_64},
    {1, "65", 122, kF1_65},
    {1, "66", 85, kF1_66},
    {1, "67", 88, kF1_67},
    {1, "T9", 249, kF1_T9},
    {1, "HR", 26, kF1_HR},
    {1, "DR", 405, kF1_DR},
    {1, "R9", 36, kF1_R9},
    {LeiautesTXT::kFamiliaVariacaoCambial, "70", 660, kVC_70},
    {LeiautesTXT::kFamiliaVariacaoCambial, "71", 231, kVC_71},
    {LeiautesTXT::kFamiliaVariacaoCambial, "72", 128, kVC_72},
    {LeiautesTXT::kFamiliaVariacaoCambial, "73", 182, kVC_73},
    {LeiautesTXT::kFamiliaVariacaoCambial, "74", 154, kVC_74},
    {LeiautesTXT::kFamiliaVariacaoCambial, "75", 72, kVC_75},
    {LeiautesTXT::kFamiliaVariacaoCambial, "76", 219, kVC_76},
    {LeiautesTXT::kFamiliaVariacaoCambial, "77", 91, kVC_77},
    {LeiautesTXT::kFamiliaVariacaoCambial, "78", 88, kVC_78},
    {5, "VA", 221, kF5_VA},
    {5, "16", 383, kF5_16},
    {5, "25", 94, kF5_25},
    {5, "27", 305, kF5_27},
    {5, "28", 301, kF5_28},
    {5, "29", 126, kF5_29},
    {5, "50", 165, kF5_50},
    {5, "53", 85, kF5_53},
    {5, "54", 292, kF5_54},
    {6, "HC", 26, kF6_HC},
    {6, "RC", 99, kF6_RC},
    {6, "TC", 58, kF6_TC},
    {9, "", 45, kF9_GATEWAY},
    {10, "REGISTRO_UNICO", 74, kF10_REGISTRO_UNICO},
};

} // namespace

const LeiauteRegistroTXT* LeiautesTXT::procurar(int familia, const QString& tipo)
{
    // Every record of a delivery file asks for its layout: the first of each
    // family and type, indexed once.
    using Chave = std::pair<int, QString>;
    static const QHash<Chave, const LeiauteRegistroTXT*> kIndice = [] {
        QHash<Chave, const LeiauteRegistroTXT*> indice;
        for (const LeiauteRegistroTXT& leiaute : kLeiautes) {
            const Chave chave{leiaute.familia, QString::fromLatin1(leiaute.tipo)};
            if (!indice.contains(chave))
                indice.insert(chave, &leiaute);
        }
        return indice;
    }();
    return kIndice.value({familia, tipo}, nullptr);
}

std::span<const LeiauteRegistroTXT> LeiautesTXT::todos()
{
    return kLeiautes;
}
