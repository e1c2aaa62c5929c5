import os
# Round 2: after-value and sentence-level owner forms on the symbol-sentence wording, with and without the own value.
import json
src=open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'gen.py')).read()
exec(src.split("out=[]")[0])
def cap(s_):
    first=s_.split(' ')[0]
    return s_[0].upper()+s_[1:] if len(first)>2 else s_
FAM['blc']['vars']['eps']['inline']='the molar absorptivity is {}'
FAM['bla']['vars']['eps']['inline']='the molar absorptivity is {}'
FAM['phE']['vars']['lam']['inline']='the wavelength is {}'
QI={'dilv':1}
OWN=['the room','the standard','the tank','the freezer','the lab','solution 2','the reference','the oven','the control','the blank','the second flask','the previous run']
AFTER=[('; the value for {O}','named'),('; {O}','named'),(' — {O}','named'),(', which is for {O}','named'),(', measured on {O}','named'),(' ({O})','named'),
       ('; for {O}','new'),("; {O}'s value",'new'),(", {O}'s",'new'),(" — {O}'s value",'new'),(" ({Ob} value)",'new'),(', the value of {O}','new'),
       (', as in {O}','new'),(', from {O}','new'),(", which is {O}'s",'new'),(', taken on {O}','new'),(', measured in {O}','new'),(' (measured on {O})','new'),
       (', the reading of {O}','new'),(', at {O}','new')]
SENT=[('For {O}, {inl}.','new'),('{Ocap} has {inl}.','new'),('In {O}, {inl}.','new'),('{Ocap}: {inl}.','new'),('{inl} in {O}.','new'),('{inl} for {O}.','named'),
      ('{inl} if {O} is used.','new'),('Given that {O} has {inl}.','new'),('{inl} when measured on {O}.','new'),('{Ocap} reads {inl}.','new')]
out2=[]
def rec(q,fm,val,exp,grp,note):
    out2.append(dict(q=q,capability=fm['key'],output=None,value=val,expect=exp,group=grp,family=fm['name'],note=note,tol=fm['tol'],absolute=fm['absolute']))
k=0
for fm in FAM.values():
    syms=list(fm['vars']); si={s:v['si'] for s,v in fm['vars'].items()}
    q0=fm['qs'][QI.get(fm['name'],0)]
    forms=[('a',f) for f in AFTER]+[('s',f) for f in SENT]
    for j,(kind,(form,nm)) in enumerate(forms):
        k+=1
        tsym=syms[j%len(syms)]; v=fm['vars'][tsym]; O=OWN[k%len(OWN)]
        Ob=O[4:] if O.startswith('the ') else O
        for with_own in (False,True):
            parts=[]
            for s,vv in fm['vars'].items():
                inl=vv['inline'].format(vv['txt'])
                if s!=tsym: parts.append(cap(inl)+'.'); continue
                if kind=='a': t=cap(inl+form.format(O=O,Ob=Ob))+'.'
                else: t=form.format(O=O,Ocap=cap(O) if O[0].islower() and len(O.split(' ')[0])>2 else O[0].upper()+O[1:],inl=inl)
                t=t[0].upper()+t[1:] if not (t.split(' ')[0] in syms or len(t.split(' ')[0])<=2) else t
                if with_own:
                    own=cap(vv['inline'].format(vv['alt']))+'.'
                    parts += ([own,t] if j%2 else [t,own])
                else: parts.append(t)
            q=' '.join(parts)+' '+q0
            if with_own:
                si2=dict(si); si2[tsym]=v['altsi']
                rec(q,fm,fm['f'](si2),'SOLVED','r2_with_own_'+nm,f'{kind}:{form}:{tsym}')
            else:
                rec(q,fm,None,'REFUSED','r2_other_'+nm,f'{kind}:{form}:{tsym}')
for r in out2:
    r['output']={'ideal_gas_pressure':'P','ideal_gas_volume':'V','ideal_gas_moles':'n','ideal_gas_temperature':'T','combined_gas_final_volume':'V2','boyle_final_volume':'V2','charles_final_volume':'V2','gay_lussac_final_pressure':'P2','calorimetry_heat':'q','osmotic_pressure':'Pi','freezing_point_depression':'dT','boiling_point_elevation':'dT','ph_weak_acid':'pH','dilution_final_concentration':'c2','dilution_volume':'V1','beer_lambert_concentration':'c','beer_lambert_absorbance':'A','first_order_half_life':'t_half','delta_g_from_cell_potential':'dG','photon_energy':'E','photon_wavelength':'lam'}[r['capability']]
# base sentence questions (control: must be SOLVED)
for fm in FAM.values():
    q=' '.join(cap(vv['inline'].format(vv['txt']))+'.' for vv in fm['vars'].values())+' '+fm['qs'][QI.get(fm['name'],0)]
    out2.append(dict(q=q,capability=fm['key'],output=out2[0]['output'] if False else None,value=fm['f']({s:v['si'] for s,v in fm['vars'].items()}),expect='SOLVED',group='r2_control',family=fm['name'],note='control',tol=fm['tol'],absolute=fm['absolute']))
M={'ideal_gas_pressure':'P','ideal_gas_volume':'V','ideal_gas_moles':'n','ideal_gas_temperature':'T','combined_gas_final_volume':'V2','boyle_final_volume':'V2','charles_final_volume':'V2','gay_lussac_final_pressure':'P2','calorimetry_heat':'q','osmotic_pressure':'Pi','freezing_point_depression':'dT','boiling_point_elevation':'dT','ph_weak_acid':'pH','dilution_final_concentration':'c2','dilution_volume':'V1','beer_lambert_concentration':'c','beer_lambert_absorbance':'A','first_order_half_life':'t_half','delta_g_from_cell_potential':'dG','photon_energy':'E','photon_wavelength':'lam'}
for r in out2: r['output']=M[r['capability']]
with open(os.environ['BLIND_OWNERS_RAW'],'a') as f:
    for r in out2: f.write(json.dumps(r,ensure_ascii=False)+'\n')
from collections import Counter
print(len(out2),Counter(r['group'] for r in out2))
