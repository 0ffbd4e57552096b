/*
 * Describes an exchange order as two fields, the nested head and the list of fruit paid, each
 * element type having its own descriptor.
 */
#include "model/Sys_Gift_Order.h"

const RecordDescriptor& Sys_Gift_Order::descriptor() {
    static const Sys_Gift_Order defaults;
    static const RecordDescriptor d("Sys_Gift_Order", &defaults,
                                    {
                                        NF_FIELD(Sys_Gift_Order, SysOrderMain),
                                        NF_FIELD(Sys_Gift_Order, SysOrderSubList),
                                    });
    return d;
}
