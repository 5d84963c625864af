/*
 * Supplies the header names by which a bill's table is recognised and read: a fixed list for
 * Alipay and WeChat Pay, and a layout made from the user's column names for a bank. Both give the
 * same BillLayout, so the reader handles them alike. A header row must have the required columns;
 * the others may be absent and then read as empty.
 */
#include "bills/bill_layouts.h"

namespace pw {

const std::vector<BillLayout>& payment_app_layouts() {
    using enum BillColumn;
    // Built once, on the first call, so the returned reference stays good. The two Alipay layouts
    // do not get mixed up: names are compared whole, and one requires "交易订单号", the other "交易号".
    static const std::vector<BillLayout> layouts = {
        {.source = BillSource::alipay,
         .name = u"支付宝账单",
         .columns = {{time, u"交易时间"},
                     {kind, u"交易分类"},
                     {payee, u"交易对方"},
                     {item, u"商品说明"},
                     {direction, u"收/支"},
                     {amount, u"金额"},
                     {method, u"收/付款方式"},
                     {status, u"交易状态"},
                     {order, u"交易订单号"},
                     {merchant_order, u"商家订单号"},
                     {note, u"备注"}},
         .required = {time, direction, amount, order}},
        // The PC export of earlier years: sixteen columns, the amount "金额（元）".
        {.source = BillSource::alipay,
         .name = u"支付宝账单",
         .columns = {{order, u"交易号"},
                     {merchant_order, u"商家订单号"},
                     {time, u"交易创建时间"},
                     {kind, u"类型"},
                     {payee, u"交易对方"},
                     {item, u"商品名称"},
                     {amount, u"金额（元）"},
                     {direction, u"收/支"},
                     {status, u"交易状态"},
                     {note, u"备注"}},
         .required = {order, time, amount, direction}},
        {.source = BillSource::wechat,
         .name = u"微信支付账单",
         .columns = {{time, u"交易时间"},
                     {kind, u"交易类型"},
                     {payee, u"交易对方"},
                     {item, u"商品"},
                     {direction, u"收/支"},
                     {amount, u"金额(元)"},
                     {method, u"支付方式"},
                     {status, u"当前状态"},
                     {order, u"交易单号"},
                     {merchant_order, u"商户单号"},
                     {note, u"备注"}},
         .required = {time, kind, direction, amount, order}},
    };
    return layouts;
}

BillLayout bank_layout(const BankColumns& columns) {
    using enum BillColumn;
    // There is no direction column: the reader takes the direction from the sign of the amount and
    // spending_is_positive.
    BillLayout layout{.source = BillSource::bank,
                      .name = columns.bank + u"账单",
                      .columns = {{time, columns.time}, {amount, columns.amount}},
                      .required = {time, amount},
                      .spending_is_positive = columns.spending_is_positive,
                      .days_without_year = columns.days_without_year};
    // A name the user left empty is skipped, since it would otherwise match the first blank cell
    // of a header row.
    for (const auto& [column, name] :
         {std::pair{payee, &columns.payee}, std::pair{kind, &columns.kind},
          std::pair{item, &columns.item}, std::pair{note, &columns.note}})
        if (!name->empty()) layout.columns.emplace_back(column, *name);
    return layout;
}

}  // namespace pw
