Tracova_MODEL_V 1.3

modelname : PCI
modelflag : 77
seqevents : 8
samplingfrequences : (1) 33333333

setupindex (16) : 240 253 254 1 0 241 242 2 3 48 7 6 11 39 253 255
setupindex2 (18) : 240 253 254 47 12 14 16 17 18 19 20 11 6 24 25 39 253 255
statelistindex (18) : 240 243 253 254 11 10 8 1 48 0 245 2 3 7 6 244 253 255
statelistindex2 (20) : 240 243 253 254 47 12 14 16 17 18 19 20 23 11 6 24 25 244 253 255
timinglistindex (18) : 240 243 253 254 11 10 8 1 48 0 245 2 3 7 6 244 253 255
timinglistindex2 (20) : 240 243 253 254 47 12 14 16 17 18 19 20 23 11 6 24 25 244 253 255
waveindex (12) : 254 241 242 28 3 2 4 15 16 22 253 255
waveindex2 (15) : 254 24 26 0 1 2 3 4 18 15 16 23 22 253 255

maxwaveindex : 28
samplewidth : 15
qtybyte : 24

address bytes (4) : 7 6 5 4 Address Bits:|AD[31:0]|of|the|address|phase
data bytes (4) : 3 2 1 0 Data Bits:|AD[31:0]|of|the|data|phase
adda bytes (8) : 3 2 1 0 7 6 5 4 Address|||Data Bits:|AD[63:0]
reltime bytes (2) : 15 14
abstime bytes (8) : 16 17 18 19 20 21 22 23

wave bytes (4) : 8 10 13 14
    FRAME#    null      IRDY#     TRDY#     DEVSEL#   STOP#     REQ64#    ACK64#    00
    INTA#     INTB#     INTC#     INTD#     GNTa#     GNTb#     GNTc#     GNTd#     00
    null      null      null      PERR#     SERR#     LOCK#     PAR       null      00
    null      RST#      PQZMtrg#  PWQNtrg#  null      null      null      null      00

fielddefinitions (55) :
Command     Bits:|C/BE[3:0]#|of|the|address|phase        0 07d14 (4) 72 73 74 75  1 (16)
    IntAck  0 f
    Special 1 f
    IORd    2 f
    IOWri   3 f
    MemRd   6 f
    MemWri  7 f
    ConfRd  a f
    ConfWri b f
    MRdMult c f
    Mem     d f
    MRdLine e f
    MWriInv f f
    Resvd4  4 f
    Resvd5  5 f
    Resvd8  8 f
    Resvd9  9 f
Size        Bits:|_Muxed,|_64BIT,|Start#,|addr           0 03500 (4) 106 104 65 111  1 (5)
    A64  d f
    D64  c d
    A32  9 f
    D32  8 d
    AD32 0 8
BE#         Bits:|C/BE[7:0]#|of|the|data|phase           0 03c14 (8) 96 97 98 99 100 101 102 103  0
Status      Bits:|DEVSEL#,|STOP#,|TRDY#                  0 03d14 (3) 67 69 68  1 (5)
    OK      2 7
    Discon  0 7
    Retry   1 7
    T-Abort 4 6
    M-Abort 7 7
Command2    Bits:|C/BE[3:0]#|of|the|second|address|phase 0 04114 (4) 76 77 78 79  1 (16)
    IntAck  0 f
    Special 1 f
    IORd    2 f
    IOWri   3 f
    MemRd   6 f
    MemWri  7 f
    ConfRd  a f
    ConfWri b f
    MRdMult c f
    Mem     d f
    MRdLine e f
    MWriInv f f
    Resvd4  4 f
    Resvd5  5 f
    Resvd8  8 f
    Resvd9  9 f
be30        Bits:|C/BE[3:0]#|of|the|data|phase           0 00014 (4) 96 97 98 99  0
INTx#       Bits:|INTD#..INTA#                           1 0781c (4) 80 81 82 83  0
Err         Bits:|SERR#,|PERR#                           0 03110 (2) 107 108  1 (4)
    Both 0 3
    SERR 0 2
    PERR 0 1
    None 3 3
Wait        Bits:|clocks|from|FRAME#|to|the|first|data   0 02c02 (7) 88 89 90 91 92 93 94  0
LOCK#       Bits:|LOCK#                                  0 03004 (1) 109  0
Ext30       Bits:|Ext3..Ext0                             0 03094 (4) 84 85 86 87  0
GNTx#       Bits:|GNTd#..GNTa#                           1 0389c (4) 84 85 86 87  0
AD[31:0]    Bits:|AD[31:0]                               1 0721b (32) 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31  0
AD[63:32]   Bits:|AD[63:32]                              1 0729b (32) 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63  0
C/BE#       Bits:|C/BE[3:0]#                             1 07a1c (4) 96 97 98 99  1 (16)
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
C/BE[7:0]#  Bits:|C/BE[7:0]#                             1 07a9c (8) 96 97 98 99 100 101 102 103  1 (16)
    IntAck  00 0f
    Special 01 0f
    IORd    02 0f
    IOWri   03 0f
    MemRd   06 0f
    MemWri  07 0f
    ConfRd  0a 0f
    ConfWri 0b 0f
    MRdMult 0c 0f
    DualAdr 0d 0f
    MRdLine 0e 0f
    MWriInv 0f 0f
    Resvd4  04 0f
    Resvd5  05 0f
    Resvd8  08 0f
    Resvd9  09 0f
FRAME#      Bits:|FRAME#                                 0 03004 (1) 64  0
IRDY#       Bits:|IRDY#                                  0 03004 (1) 66  0
TRDY#       Bits:|TRDY#                                  0 03004 (1) 67  0
DEVSEL#     Bits:|DEVSEL#                                0 03004 (1) 68  0
STOP#       Bits:|STOP#                                  0 03004 (1) 69  0
REQ64#      Bits:|REQ64#                                 0 03084 (1) 70  0
ACK64#      Bits:|ACK64#                                 0 03084 (1) 71  0
PAR         Bits:|PAR                                    0 03004 (1) 110  0
PERR#       Bits:|PERR#                                  0 03004 (1) 107  0
SERR#       Bits:|SERR#                                  0 03004 (1) 108  0
RST#        Bits:|RST#                                   0 0b004 (1) 113  0
INTA#       Bits:|INTA#                                  0 03004 (1) 80  0
INTB#       Bits:|INTB#                                  0 03004 (1) 81  0
INTC#       Bits:|INTC#                                  0 03004 (1) 82  0
INTD#       Bits:|INTD#                                  0 03004 (1) 83  0
GNTa#       Bits:|GNTa#                                  0 03084 (1) 84  0
GNTb#       Bits:|GNTb#                                  0 03084 (1) 85  0
GNTc#       Bits:|GNTc#                                  0 03084 (1) 86  0
GNTd#       Bits:|GNTd#                                  0 03084 (1) 87  0
Ext0        Bits:|Ext0                                   0 03084 (1) 84  0
Ext1        Bits:|Ext1                                   0 03084 (1) 85  0
Ext2        Bits:|Ext2                                   0 03084 (1) 86  0
Ext3        Bits:|Ext3                                   0 03084 (1) 87  0
PQZMtrg#    Bits:|PQZMtrg#                               0 0b084 (1) 114  0
PWQNtrg#    Bits:|PWQNtrg#                               0 0b084 (1) 115  0
_64BIT      Bits:|a|64-bit|phase                         0 03484 (1) 65  0
_Muxed      Bits:|address|and|data|are|stored|apart      0 03484 (1) 111  0
_SYNC       Bits:|a|transfer,|not|a|clock                0 02084 (1) 95  0
sync        null                                         0 00004 (1) 95  0
search      null                                         0 00004 (1) 112  0
tag         null                                         0 00002 (12) 116 117 118 119 120 121 122 123 124 125 126 127  0
State       Bits:|the|state|of|the|bus|in|this|clock     0 03b94 (3) 76 77 78  1 (8)
    Idle  0 7
    Addr  1 7
    Data  2 7
    IWait 3 7
    TWait 4 7
    Wait  5 7
    Turn  6 7
    Stop  7 7
Burst       Bits:|Burst#                                 0 03580 (1) 105  1 (2)
    Burst  0 1
    Single 1 1
Burst#      Bits:|the|transfer|is|part|of|a|burst        0 03484 (1) 105  0
Start#      Bits:|the|start|of|a|transaction             0 03084 (1) 104  0
GNT#        Bits:|GNT#                                   0 03084 (1) 84  0
IDSEL       Bits:|IDSEL                                  0 03204 (1) 79  0
addr        null                                         0 00004 (1) 106  0
Cmd         null                                         1 1040c (4) 72 73 74 75  1 (16)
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
