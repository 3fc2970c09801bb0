Tracova_MODEL_V 1.3

modelname : N620_PCI
modelflag : 8
seqevents : 4
samplingfrequences : (1) 400000000

setupindex (17) : 240 253 254 3 0 1 4 5 6 7 8 9 15 16 43 253 255
statelistindex (17) : 240 253 254 3 0 1 4 5 6 7 8 9 15 16 43 253 255
timinglistindex (17) : 240 253 254 3 0 1 4 5 6 7 8 9 15 16 43 253 255
waveindex (15) : 254 7 45 46 8 9 10 11 12 4 13 14 48 253 255

maxwaveindex : 50
samplewidth : 15
qtybyte : 15

address bytes (0) : null null
data bytes (0) : null null
adda bytes (0) : null null
reltime bytes (0) :
abstime bytes (0) :

wave bytes (6) : 4 5 6 7 8 9
    C/BE0#    C/BE1#    C/BE2#    C/BE3#    PAR       IDSEL     LOCK#     CLK       00
    FRAME#    IRDY#     TRDY#     DEVSEL#   STOP#     PERR#     SERR#     RST#      00
    INTA#     INTB#     INTC#     INTD#     REQ#      GNT#      REQ64#    ACK64#    00
    Ext0      Ext1      Ext2      Ext3      Ext4      Ext5      Ext6      Ext7      00
    SBO#      SDONE     KRNtrg#   PQZMtrg#  M66EN     PME#      CLKRUN#   PAR64     00
    TCK       TDI       TDO       TMS       TRST#     null      null      null      00

fielddefinitions (51) :
AD[31:0]    Bits:|AD[31:0]     1 0701a (32) 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31  0
C/BE#       Bits:|C/BE[3:0]#   1 0301c (4) 32 33 34 35  1 (16)
    IntAck  0 f
    Special 1 f
    IORd    2 f
    IOWri   3 f
    MemRd   6 f
    MemWri  7 f
    ConfRd  a f
    ConfWri b f
    MRdMult c f
    DualAdr d f
    MRdLine e f
    MWriInv f f
    Resvd4  4 f
    Resvd5  5 f
    Resvd8  8 f
    Resvd9  9 f
Ext7:0      Bits:|Ext7..Ext0   1 0301c (8) 56 57 58 59 60 61 62 63  0
CLK         Bits:|CLK          0 03004 (1) 39  0
FRAME#      Bits:|FRAME#       0 03004 (1) 40  0
IRDY#       Bits:|IRDY#        0 03004 (1) 41  0
TRDY#       Bits:|TRDY#        0 03004 (1) 42  0
DEVSEL#     Bits:|DEVSEL#      0 03004 (1) 43  0
STOP#       Bits:|STOP#        0 03004 (1) 44  0
PAR         Bits:|PAR          0 03004 (1) 36  0
Ext30       Bits:|Ext3..Ext0   0 03094 (4) 56 57 58 59  0
GNT#        Bits:|GNT#         0 03084 (1) 53  0
REQ#        Bits:|REQ#         0 03004 (1) 52  0
IDSEL       Bits:|IDSEL        0 03004 (1) 37  0
LOCK#       Bits:|LOCK#        0 03004 (1) 38  0
PERR#       Bits:|PERR#        0 03004 (1) 45  0
SERR#       Bits:|SERR#        0 03004 (1) 46  0
RST#        Bits:|RST#         0 03004 (1) 47  0
INTA#       Bits:|INTA#        0 03004 (1) 48  0
INTB#       Bits:|INTB#        0 03004 (1) 49  0
INTC#       Bits:|INTC#        0 03004 (1) 50  0
INTD#       Bits:|INTD#        0 03004 (1) 51  0
SBO#        Bits:|SBO#         0 03004 (1) 64  0
SDONE       Bits:|SDONE        0 03004 (1) 65  0
M66EN       Bits:|M66EN        0 03004 (1) 68  0
Ext0        Bits:|Ext0         0 03084 (1) 56  0
Ext1        Bits:|Ext1         0 03084 (1) 57  0
Ext2        Bits:|Ext2         0 03084 (1) 58  0
Ext3        Bits:|Ext3         0 03084 (1) 59  0
Ext4        Bits:|Ext4         0 03004 (1) 60  0
Ext5        Bits:|Ext5         0 03004 (1) 61  0
Ext6        Bits:|Ext6         0 03004 (1) 62  0
Ext7        Bits:|Ext7         0 03004 (1) 63  0
REQ64#      Bits:|REQ64#       0 03084 (1) 54  0
ACK64#      Bits:|ACK64#       0 03084 (1) 55  0
KRNtrg#     Bits:|KRNtrg#      0 03084 (1) 66  0
PQZMtrg#    Bits:|PQZMtrg#     0 03084 (1) 67  0
PAR64       Bits:|PAR64        0 03004 (1) 71  0
PME#        Bits:|PME#         0 03004 (1) 69  0
CLKRUN#     Bits:|CLKRUN#      0 03004 (1) 70  0
Ext74       Bits:|Ext7..Ext4   0 03014 (4) 60 61 62 63  0
ExtHex      Bits:|Ext7..Ext0   0 07012 (8) 56 57 58 59 60 61 62 63  0
search      null               0 00004 (1) 63  0
INTx#       Bits:|INTD#..INTA# 1 0301c (4) 48 49 50 51  0
TCK         Bits:|TCK          0 03004 (1) 72  0
TDI         Bits:|TDI          0 03004 (1) 73  0
TDO         Bits:|TDO          0 03004 (1) 74  0
TMS         Bits:|TMS          0 03004 (1) 75  0
TRST#       Bits:|TRST#        0 03004 (1) 76  0
AD[63:32]   Bits:|AD[63:32]    1 0709a (32) 80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 100 101 102 103 104 105 106 107 108 109 110 111  0
C/BE[7:0]#  Bits:|C/BE[7:0]#   1 0309c (8) 32 33 34 35 112 113 114 115  0
